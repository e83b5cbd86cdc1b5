/*
 * Holds the geometry and colour functions that are not inline: lengths, rectangle overlap, hex
 * colours and affine bounds and inverses. Degenerate input gives zero or an empty result instead
 * of a division by zero.
 */
#include "engine/base/math.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace Engine {

float Vec2::length() const {
    return std::sqrt(x * x + y * y);
}

Vec2 Vec2::normalized() const {
    const float size = length();
    return size > 0 ? *this / size : Vec2{};
}

float Vec3::length() const {
    return std::sqrt(x * x + y * y + z * z);
}

Vec3 Vec3::normalized() const {
    const float size = length();
    return size > 0 ? *this / size : Vec3{};
}

Rect Rect::Intersection(const Rect& other) const {
    const Vec2 low{std::max(x, other.x), std::max(y, other.y)};
    const Vec2 high{std::min(max().x, other.max().x), std::min(max().y, other.max().y)};
    // Without overlap, `high` falls below `low`; spans 0 to 1 and 3 to 4 give 3 and 1. Raising it
    // to `low` makes the size zero, not negative.
    return FromCorners(low, {std::max(low.x, high.x), std::max(low.y, high.y)});
}

std::optional<Color> Color::Parse(std::string_view text) {
    if (!text.starts_with('#')) return std::nullopt;
    text.remove_prefix(1);
    uint32_t bits = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), bits, 16);
    // Parsing must use up the whole text, so trailing characters that are not hex digits are
    // rejected.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;

    const auto channel = [bits](int shift, uint32_t full) {
        return static_cast<float>((bits >> shift) & full) / static_cast<float>(full);
    };
    switch (text.size()) {
        // "#f80" gives 15/15, 8/15 and 0/15; alpha keeps its default of 1.
        case 3: return Color{channel(8, 0xf), channel(4, 0xf), channel(0, 0xf)};
        case 6: return Color{channel(16, 0xff), channel(8, 0xff), channel(0, 0xff)};
        case 8: return Color{channel(24, 0xff), channel(16, 0xff), channel(8, 0xff), channel(0, 0xff)};
        default: return std::nullopt;
    }
}

Rect Affine::MapBounds(const Rect& rect) const {
    const Vec2 across = xAxis * (rect.width / 2);
    const Vec2 up = yAxis * (rect.height / 2);
    // Absolute values add up the farthest reach of the corners. A 2 by 2 square turned by 45
    // degrees reaches about 1.41 each way.
    const Vec2 reach{std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)};
    const Vec2 center = Map(rect.center());
    return Rect::FromCorners(center - reach, center + reach);
}

Vec2 Affine::Unmap(Vec2 point) const {
    const float area = determinant();
    if (area == 0) return {};
    const Vec2 offset = point - origin;
    // This is the inverse of the 2 by 2 matrix, applied after the origin is taken off.
    return Vec2{offset.x * yAxis.y - offset.y * yAxis.x, offset.y * xAxis.x - offset.x * xAxis.y} / area;
}

}  // namespace Engine
