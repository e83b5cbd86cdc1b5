#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "engine/assets/asset.h"
#include "engine/render/atlas/bitmap.h"

namespace Engine {

class VideoTexture;

/// How a stretched texture looks: blocky, or smooth.
enum class FilterMode { Point, Bilinear };

constexpr std::array<std::string_view, 2> EnumNames(FilterMode) {
    return {"Point", "Bilinear"};
}

/// A picture of its own, outside the atlas: a download, a capture, or what a camera draws into. It starts video only
/// when it is drawn. The asset kind of `.png` and `.jpg` files.
class Texture : public Asset {
public:
    explicit Texture(Bitmap pixels);
    ~Texture() override;

    /// Reads PNG or JPEG, and throws on anything else.
    static std::shared_ptr<Texture> Decode(std::string_view bytes);

    int width() const { return m_Pixels.width(); }
    int height() const { return m_Pixels.height(); }
    /// The present picture; `Bitmap` encodes it as PNG or JPEG.
    virtual Bitmap ReadPixels() const { return m_Pixels; }

    /// A change clears a render texture.
    void SetFilterMode(FilterMode mode);

    VideoTexture& uploaded() const;

private:
    friend class RenderTexture;

    Bitmap m_Pixels;
    bool m_IsTarget = false;
    FilterMode m_FilterMode = FilterMode::Bilinear;
    mutable std::unique_ptr<VideoTexture> m_Uploaded;
};

/// A texture for a camera to draw into, transparent until one has.
class RenderTexture final : public Texture {
public:
    /// Throws unless both sides are positive.
    RenderTexture(int width, int height);

    /// One that was given back, if there is one of this size; it shows its last picture until it is drawn into.
    static std::shared_ptr<RenderTexture> GetTemporary(int width, int height);
    /// Keeps it for the next borrower, unless something else still uses it.
    static void ReleaseTemporary(std::shared_ptr<RenderTexture> texture);

    /// Slow: it waits for the drawing to finish.
    Bitmap ReadPixels() const override;
};

}  // namespace Engine
