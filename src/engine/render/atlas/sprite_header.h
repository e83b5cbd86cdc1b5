#pragma once

#include <array>
#include <cstdint>

namespace Engine {

/// A `.sprite` file is one record per language, the default first: this header, then `pictureBytes` of the picture,
/// which the packer writes as a `PackedPicture` and which may also be PNG. Lengths are in logical pixels; the picture
/// itself is usually finer than that.
struct SpriteHeader {
    /// A zero-padded code such as "pt"; empty for the default.
    std::array<char, 4> language{};
    float width = 0, height = 0;
    float borderLeft = 0, borderTop = 0, borderRight = 0, borderBottom = 0;
    /// Fractions of the size, from the bottom-left corner.
    float pivotX = 0.5f, pivotY = 0.5f;
    uint32_t pictureBytes = 0;
};

}  // namespace Engine
