#include "engine/render/atlas/sprite.h"

#include <array>
#include <cstring>
#include <stdexcept>

#include "engine/base/guard.h"
#include "engine/render/atlas/atlas.h"
#include "engine/render/atlas/sprite_header.h"
#include "engine/render/texture.h"

namespace Engine {
namespace {

/// Filtering skips pixels once a picture shrinks by more than half, so each is also kept at a half and a quarter.
constexpr size_t kLevels = 3;
constexpr float kMostTexelsPerPixel = 1.9f * 1.9f;

decltype(SpriteHeader::language) s_Language{};

Bitmap Halved(const Bitmap& picture) {
    return picture.Resized((picture.width() + 1) / 2, (picture.height() + 1) / 2);
}

}  // namespace

/// The sprite in one language.
struct Sprite::Version {
    SpriteHeader header;
    std::string png;
    /// Known once the picture has been decoded.
    float texels = 0;
    std::array<AtlasSlot, kLevels> slots;
    /// In place of the slots, for a picture too large for the atlas.
    std::unique_ptr<VideoTexture> ownTexture;

    size_t LevelFor(float coveredPixels) const {
        size_t level = 0;
        for (float left = texels; level + 1 < kLevels && left > coveredPixels * kMostTexelsPerPixel; left /= 4) ++level;
        return level;
    }

    /// A damaged picture is reported once, and then drawn as nothing.
    Bitmap Decode() {
        Bitmap picture(1, 1);
        if (!png.empty() && !Guarded([&] { picture = Bitmap::Decode(png); })) png.clear();
        picture.Premultiply();
        texels = static_cast<float>(picture.width()) * picture.height();
        return picture;
    }

    void Upload(Atlas& atlas, float coveredPixels) {
        std::array<Bitmap, kLevels> levels{Decode()};
        if (!Atlas::Accepts(levels[0])) {
            ownTexture = std::make_unique<VideoTexture>(levels[0].width(), levels[0].height());
            ownTexture->Upload(0, 0, levels[0]);
            return;
        }
        for (size_t i = 1; i < kLevels; ++i) levels[i] = Halved(levels[i - 1]);
        // The wanted level goes last, since making room for one may push out those before it.
        const size_t wanted = LevelFor(coveredPixels);
        for (size_t step = 1; step <= kLevels; ++step) {
            const size_t i = (wanted + step) % kLevels;
            if (!atlas.Holds(slots[i])) slots[i] = atlas.Add(levels[i]);
        }
    }
};

Sprite::Sprite(std::string_view bytes) {
    do {
        Version& version = m_Versions.emplace_back();
        if (bytes.size() < sizeof version.header) throw std::runtime_error("The sprite is cut short");
        std::memcpy(&version.header, bytes.data(), sizeof version.header);
        bytes.remove_prefix(sizeof version.header);
        if (bytes.size() < version.header.pngBytes) throw std::runtime_error("The sprite is cut short");
        version.png = bytes.substr(0, version.header.pngBytes);
        bytes.remove_prefix(version.png.size());
    } while (!bytes.empty());
}

Sprite::Sprite(std::shared_ptr<Texture> texture, Vec2 pivot, Border border) : m_Texture(std::move(texture)) {
    const Vec2 size{static_cast<float>(m_Texture->width()), static_cast<float>(m_Texture->height())};
    m_Versions.emplace_back().header = {{},           size.x,        size.y,  border.left, border.top,
                                        border.right, border.bottom, pivot.x, pivot.y};
}

Sprite::~Sprite() = default;

void Sprite::SetLanguage(std::string_view code) {
    s_Language = {};
    code.copy(s_Language.data(), s_Language.size());
}

Sprite::Version& Sprite::current() const {
    for (size_t i = 1; i < m_Versions.size(); ++i) {
        if (m_Versions[i].header.language == s_Language) return m_Versions[i];
    }
    return m_Versions[0];
}

Vec2 Sprite::size() const {
    const SpriteHeader& header = current().header;
    return {header.width, header.height};
}

Vec2 Sprite::pivot() const {
    const SpriteHeader& header = current().header;
    return {header.pivotX, header.pivotY};
}

Border Sprite::border() const {
    const SpriteHeader& header = current().header;
    return {header.borderLeft, header.borderTop, header.borderRight, header.borderBottom};
}

TextureRegion Sprite::Resolve(Atlas& atlas, float coveredPixels) const {
    if (m_Texture) return {&m_Texture->uploaded()};
    Version& version = current();
    if (!version.ownTexture && !atlas.Holds(version.slots[version.LevelFor(coveredPixels)])) {
        version.Upload(atlas, coveredPixels);
    }
    if (version.ownTexture) return {version.ownTexture.get()};
    return version.slots[version.LevelFor(coveredPixels)].region;
}

}  // namespace Engine
