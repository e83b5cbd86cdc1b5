#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/base/math.h"

namespace Engine {

class Atlas;
class Texture;
struct TextureRegion;

/// The edges of a nine-slice sprite, which keep their size when the middle stretches.
struct Border {
    float left = 0, top = 0, right = 0, bottom = 0;

    bool operator==(const Border&) const = default;
};

/// A piece of art, measured in logical pixels. The asset kind of the `.sprite` files that the packer bakes from
/// SVG. Its picture stays compressed until it is first drawn, and then moves into the atlas.
class Sprite final : public Asset {
public:
    /// Logical pixels to a world unit: a camera of size 5 shows sprites at the size they were drawn.
    static constexpr float kPixelsPerUnit = 128;

    /// Throws unless the bytes are a `.sprite` file.
    explicit Sprite(std::string_view bytes);
    /// The whole of a texture, one logical pixel to each of its own.
    explicit Sprite(std::shared_ptr<Texture> texture, Vec2 pivot = {0.5f, 0.5f}, Border border = {});
    ~Sprite() override;

    /// Every sprite that is lettered in this language ("pt") shows that version from now on; the rest their default.
    static void SetLanguage(std::string_view code);

    Vec2 size() const;
    /// Fractions of the size, from the bottom-left corner.
    Vec2 pivot() const;
    Border border() const;
    /// Null for baked art.
    const std::shared_ptr<Texture>& texture() const { return m_Texture; }

    /// For the draw list: the version that looks best when the sprite covers so many true pixels.
    TextureRegion Resolve(Atlas& atlas, float coveredPixels) const;

private:
    struct Version;

    Version& current() const;

    std::shared_ptr<Texture> m_Texture;
    mutable std::vector<Version> m_Versions;
};

}  // namespace Engine
