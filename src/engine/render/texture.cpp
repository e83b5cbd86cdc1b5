/*
 * Keeps pictures in memory and makes their video textures on first use, and lends out render
 * textures from a small pool. Dropping the video texture is how a change of filter takes effect:
 * the next call of uploaded builds it again from the pixels in memory.
 */
#include "engine/render/texture.h"

#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/render/video.h"

namespace Engine {
namespace {

constexpr size_t kMostSpareTargets = 4;

/// The oldest first.
std::vector<std::shared_ptr<RenderTexture>> s_SpareTargets;

}  // namespace

Texture::Texture(Bitmap pixels) : m_Pixels(std::move(pixels)) {
    if (width() == 0 || height() == 0) throw std::invalid_argument("A texture needs a width and a height");
}

// Defined here because the unique_ptr needs the complete VideoTexture to delete it.
Texture::~Texture() = default;

std::shared_ptr<Texture> Texture::Decode(std::string_view bytes) {
    return std::make_shared<Texture>(Bitmap::Decode(bytes));
}

void Texture::SetFilterMode(FilterMode mode) {
    if (std::exchange(m_FilterMode, mode) != mode) m_Uploaded.reset();
}

VideoTexture& Texture::uploaded() const {
    if (!m_Uploaded) {
        using enum VideoTexture::Use;
        m_Uploaded = std::make_unique<VideoTexture>(width(), height(), m_IsTarget ? Target : Picture);
        if (m_FilterMode == FilterMode::Point) m_Uploaded->TurnSmoothingOff();
        // Video blends premultiplied colours, while m_Pixels must stay as it is for ReadPixels, so
        // a copy is converted.
        Bitmap premultiplied = m_Pixels;
        premultiplied.Premultiply();
        m_Uploaded->Upload(0, 0, premultiplied);
    }
    return *m_Uploaded;
}

RenderTexture::RenderTexture(int width, int height) : Texture(Bitmap(width, height)) {
    // In time, because the flag is first read when uploaded makes the video texture.
    m_IsTarget = true;
}

std::shared_ptr<RenderTexture> RenderTexture::GetTemporary(int width, int height) {
    for (const std::shared_ptr<RenderTexture>& spare : s_SpareTargets) {
        if (spare->width() != width || spare->height() != height) continue;
        // A copy, since `spare` refers into the vector that the erase changes. The loop must not
        // go on after it.
        std::shared_ptr<RenderTexture> taken = spare;
        std::erase(s_SpareTargets, taken);
        return taken;
    }
    return std::make_shared<RenderTexture>(width, height);
}

void RenderTexture::ReleaseTemporary(std::shared_ptr<RenderTexture> texture) {
    // A count of 1 means that this parameter is the sole owner; a null pointer has a count of 0
    // and is turned away too.
    if (texture.use_count() != 1) return;
    // The next borrower expects the default filter.
    texture->SetFilterMode(FilterMode::Bilinear);
    if (s_SpareTargets.size() == kMostSpareTargets) s_SpareTargets.erase(s_SpareTargets.begin());
    s_SpareTargets.push_back(std::move(texture));
}

Bitmap RenderTexture::ReadPixels() const {
    // Nothing has been drawn into it yet, so the blank bitmap is the picture.
    if (!m_Uploaded) return m_Pixels;
    Video::SetTarget(m_Uploaded.get());
    Bitmap pixels = Video::Read({0, 0, width(), height()});
    pixels.Unpremultiply();
    return pixels;
}

}  // namespace Engine
