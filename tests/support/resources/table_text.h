#pragma once

#include <algorithm>
#include <initializer_list>
#include <string>
#include <string_view>

namespace Testing {

/// A table file with these columns and rows, in which "," stands for the tab: `TableText("Id,Value", {"a,1"})`.
inline std::string TableText(std::string_view columns, std::initializer_list<std::string_view> rows) {
    std::string text;
    for (int line = 0; line < 3; ++line) text.append(columns).append("\n");
    for (const std::string_view row : rows) text.append(row).append("\n");
    std::ranges::replace(text, ',', '\t');
    return text;
}

}  // namespace Testing
