/*
 * Saves, loads and deletes portraits as PNG files. Each access to the disk gets its path from
 * PathOf, which checks the name and completes the suffix, so a refused name ends there and the
 * caller returns false, nothing or null. GetSprite works in memory alone.
 */
#include "game/economy/util/portrait_saver.h"

#include "core/base/log.h"
#include "core/files/file_path.h"
#include "engine/render/atlas/sprite.h"
#include "engine/render/texture.h"
#include "platform/files/file.h"
#include "platform/text/utf8.h"

namespace Tallowin::Game::PortraitSaver {
namespace {

namespace fs = std::filesystem;

constexpr char kSuffix[] = ".png";
constexpr Vec2 kLowerLeft{0, 0};

std::optional<fs::path> PathOf(std::string_view name) {
    if (!Platform::IsContainedPath(name)) {
        Log::e("\"{0}\" is no name for a portrait", name);
        return std::nullopt;
    }
    // The folder is looked up at the first accepted name and kept for the rest of the run.
    static const fs::path m_PersistentDataPath4Portrait = FilePath::GetPersistentPath("portrait/");
    fs::path path = m_PersistentDataPath4Portrait / name;
    // The test runs on a lowered copy and the path keeps the name's own case: "Me.PNG" stays as it
    // is, "me" becomes "me.png".
    if (!Platform::ToLower(name).ends_with(kSuffix)) path += kSuffix;
    return path;
}

bool Write(const Texture& texture, std::string_view name) {
    const auto path = PathOf(name);
    if (path) Platform::ReplaceFile(*path, texture.ReadPixels().EncodePng());
    // True means that the name was accepted; a failed write leaves by an exception instead.
    return path.has_value();
}

}  // namespace

bool Save(const RenderTexture& picture, std::string_view name) {
    return Write(picture, name);
}

bool SaveSprite(const Sprite& sprite, std::string_view name) {
    if (sprite.texture()) return Write(*sprite.texture(), name);
    Log::e("The portrait \"{0}\" can't be saved from baked art", name);
    return false;
}

void Delete(std::string_view name) {
    // A file that isn't there is no error, as fs::remove then just returns false.
    if (const auto path = PathOf(name)) fs::remove(*path);
}

std::optional<std::string> GetImageByte(std::string_view name) {
    const auto path = PathOf(name);
    return path ? Platform::ReadFile(*path) : std::nullopt;
}

std::shared_ptr<Sprite> LoadTexture2Sprite(std::string_view name) {
    const auto bytes = GetImageByte(name);
    return bytes ? std::make_shared<Sprite>(Texture::Decode(*bytes), kLowerLeft) : nullptr;
}

std::shared_ptr<Sprite> GetSprite(const RenderTexture& picture) {
    // The pixels are copied into a texture of the sprite's own, so later drawing into the picture
    // doesn't change it.
    return std::make_shared<Sprite>(std::make_shared<Texture>(picture.ReadPixels()), kLowerLeft);
}

}  // namespace Tallowin::Game::PortraitSaver
