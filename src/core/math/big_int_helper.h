#pragma once

#include "platform/big_integer.h"

namespace Dorvi {

using Platform::BigInteger;

namespace BigIntHelper {

/// Groups digits from the right, `offset` to a group: "7654321" and 3 give "7,654,321". No "," stands before the last
/// digit or after a minus sign, and an offset of 0 groups nothing.
std::string Convert2CurrencyFormat(std::string_view msg, int offset = 3);

}  // namespace BigIntHelper
}  // namespace Dorvi
