#pragma once

#include <array>
#include <string_view>

#include "engine/base/math.h"

namespace Engine {

/// Where something smaller sits in a rectangle.
enum class Align { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

constexpr std::array<std::string_view, 9> EnumNames(Align) {
    return {"TopLeft", "Top", "TopRight", "Left", "Center", "Right", "BottomLeft", "Bottom", "BottomRight"};
}

/// The share of the spare room that lies to the left of the thing, and below it.
constexpr Vec2 AlignShares(Align align) {
    const int column = static_cast<int>(align) % 3, row = static_cast<int>(align) / 3;
    return {column * 0.5f, 1 - row * 0.5f};
}

constexpr Rect AlignedIn(const Rect& area, Vec2 size, Align align) {
    const Vec2 min = area.min() + (area.size() - size) * AlignShares(align);
    return Rect::FromCorners(min, min + size);
}

}  // namespace Engine
