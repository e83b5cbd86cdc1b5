#pragma once

#include <array>
#include <string_view>

namespace Dorvi {

/// The way a list or a paged view scrolls.
enum class Layout { Vertical, Horizontal };

/// Where the items of a list lie across it. In a horizontal list `Top` is below the centre line and `Bottom` above.
enum class Alignment { Left, Mid, Right, Top, Bottom };

constexpr std::array<std::string_view, 2> EnumNames(Layout) {
    return {"Vertical", "Horizontal"};
}

constexpr std::array<std::string_view, 5> EnumNames(Alignment) {
    return {"Left", "Mid", "Right", "Top", "Bottom"};
}

}  // namespace Dorvi
