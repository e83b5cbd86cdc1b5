#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/base/callback.h"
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
/// SVG. Its picture stays compressed until it is first drawn, and then moves into the atlas. A picture too large for
/// the atlas is read on the work thread from the moment its sprite is made, and its texture is made at once, so that
/// its first drawing only waits for what is not done yet.
class Sprite final : public Asset {
public:
    /// Logical pixels to a world unit: a camera of size 5 shows sprites at the size they were drawn.
    static constexpr float kPixelsPerUnit = 128;

    /// Runs a piece of work on a thread other than the main one, in its own time. The work may be run there even
    /// after every sprite that asked for it has gone.
    using WorkThread = Callback<void(std::function<void()>)>;
    /// The thread manager hands the engine its work thread here, when it starts. Without it, or once its owner has
    /// gone, large pictures are read when they are first drawn, as the others are.
    static void SetWorkThread(WorkThread workThread);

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
