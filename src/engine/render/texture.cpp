#include "engine/render/texture.h"

#include <stdexcept>

#include "engine/render/video.h"

namespace Engine {

Texture::Texture(Bitmap pixels) : m_Pixels(std::move(pixels)) {
    if (width() == 0 || height() == 0) throw std::invalid_argument("A texture needs a width and a height");
}

Texture::~Texture() = default;

std::shared_ptr<Texture> Texture::Decode(std::string_view bytes) {
    return std::make_shared<Texture>(Bitmap::Decode(bytes));
}

VideoTexture& Texture::uploaded() const {
    if (!m_Uploaded) {
        using enum VideoTexture::Use;
        m_Uploaded = std::make_unique<VideoTexture>(width(), height(), m_IsTarget ? Target : Picture);
        Bitmap premultiplied = m_Pixels;
        premultiplied.Premultiply();
        m_Uploaded->Upload(0, 0, premultiplied);
    }
    return *m_Uploaded;
}

RenderTexture::RenderTexture(int width, int height) : Texture(Bitmap(width, height)) {
    m_IsTarget = true;
}

Bitmap RenderTexture::ReadPixels() const {
    if (!m_Uploaded) return m_Pixels;
    Video::SetTarget(m_Uploaded.get());
    Bitmap pixels = Video::Read({0, 0, width(), height()});
    pixels.Unpremultiply();
    return pixels;
}

}  // namespace Engine
