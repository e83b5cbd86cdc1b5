#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Platform {

/// Without the ASCII white space at both ends.
std::string_view Trim(std::string_view text);

/// The parts between separators, empty ones included: always one more than there are separators.
std::vector<std::string> Split(std::string_view text, char separator);

std::string Join(const std::vector<std::string>& parts, std::string_view separator);

/// Replaces from left to right and does not look at what it has put in. An empty `from` matches nothing.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

/// Only ASCII letters count as equal across case: this is for keys and names, not for prose.
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

/// Two lower-case digits per byte.
std::string ToHex(std::string_view bytes);

/// Writes each control character (those below space, delete, and U+0080 to U+009F) as a backslash, "u" and four hex
/// digits, as JSON does, so that a text from outside can neither steer the terminal that shows it nor break its line.
/// The rest stays as it is.
std::string EscapeControls(std::string_view text);

}  // namespace Platform
