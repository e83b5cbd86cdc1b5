/*
 * Sorts a folder's sources by suffix and collects the resulting package entries. Scores pass one
 * at a time through a cache of finished sounds, while drawings are gathered by subfolder and
 * handed to the sprite baker together. Sounds and plain files are added as the listing meets them
 * and sprites after it has ended, so the result as a whole is not in order of name.
 */
#include "asset_packer/baking.h"

#include <map>
#include <stdexcept>

#include "asset_packer/art/sprite_baker.h"
#include "asset_packer/sound/synthesiser.h"
#include "asset_packer/source_files.h"
#include "engine/assets/asset_name.h"
#include "platform/crypto.h"
#include "platform/files/file.h"

namespace Packer {
namespace {

namespace fs = std::filesystem;

std::string BakeSound(const fs::path& file, const fs::path& cacheFolder) {
    const std::string score = ReadSource(file);
    // The name depends on the score's text alone, so a score that was moved, renamed or copied
    // finds its sound again.
    const fs::path cached = cacheFolder / (Platform::Md5Hex(score) + ".wav");
    if (std::optional<std::string> sound = Platform::ReadFile(cached)) return std::move(*sound);
    try {
        std::string sound = SynthesiseSound(score);
        Platform::ReplaceFile(cached, sound);
        return sound;
    } catch (const std::exception& error) {
        // The synthesiser knows only the text, so the path is put in front of its message here.
        throw std::runtime_error(file.string() + ": " + error.what());
    }
}

}  // namespace

std::vector<Platform::ZipEntry> BakeFolder(const fs::path& folder, const fs::path& cacheFolder) {
    // Nothing is deflated: the package is small, and the game starts sooner.
    std::vector<Platform::ZipEntry> baked;
    std::map<fs::path, std::vector<fs::path>> drawingsByFolder;
    for (const fs::path& file : ListFiles(folder)) {
        const std::string path = file.lexically_relative(folder);
        if (path.ends_with(".svg")) {
            // The key is relative: a drawing directly in the folder has an empty one, and its
            // sprite then keeps a bare name.
            drawingsByFolder[fs::path(path).parent_path()].push_back(file);
        } else if (path.ends_with(".sound.json")) {
            baked.push_back(
                {std::string(Engine::WithoutAssetSuffix(path)) + ".wav", BakeSound(file, cacheFolder), false});
        } else {
            baked.push_back({path, ReadSource(file), false});
        }
    }
    for (const auto& [subFolder, drawings] : drawingsByFolder) {
        for (BakedFile& sprite : BakeSprites(drawings, cacheFolder)) {
            baked.push_back({subFolder / sprite.name, std::move(sprite.bytes), false});
        }
    }
    return baked;
}

}  // namespace Packer
