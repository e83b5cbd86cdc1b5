#pragma once

#include <string_view>

#include "platform/json.h"

namespace Playtest {

/// Tests the value at a JSON pointer into `state`, and throws an error that shows the value when the test fails.
///
/// `<` and `>` compare numbers, also those written as text, as the balance is; for a list they compare its length.
/// `has` and `lacks` look for an element of a list, a key of an object or a part of a text. An object that is
/// looked for need only name some of the members.
void Expect(const Platform::Json& state, std::string_view pointer, std::string_view op, const Platform::Json& operand);

}  // namespace Playtest
