/*
 * Finds a sprite by way of its atlas, and the atlas by way of its loader. Loaders are made on
 * demand and kept by atlas name, so one can be given back without touching the others.
 */
#include "game/boot_and_arena/visuals/sprite_atlas_control.h"

#include "resources/loading/res_loader.h"
#include "resources/sprites/sprites_data.h"

namespace Tallowin::Game {

std::shared_ptr<Sprite> SpriteAtlasControl::GetSprite(std::string_view atlasName, std::string_view spriteName) {
    const auto atlas = GetSpriteAtlas(atlasName);
    return atlas ? atlas->Find(spriteName) : nullptr;
}

std::shared_ptr<SpritesData> SpriteAtlasControl::GetSpriteAtlas(std::string_view atlasName) {
    return GetResLoader(atlasName).LoadSync<SpritesData>(atlasName);
}

ResLoader& SpriteAtlasControl::GetResLoader(std::string_view atlasName) {
    // Adds an empty entry for a new name, which the next line fills.
    Ref<ResLoader>& loader = m_DicLoader[std::string(atlasName)];
    if (!loader) loader = ResLoader::Allocate(atlasName);
    return *loader;
}

void SpriteAtlasControl::ReleaseSpriteAtlas(std::string_view atlasName) {
    const auto found = m_DicLoader.find(atlasName);
    if (found == m_DicLoader.end()) return;
    // Goes back before the erase, which invalidates `found`.
    if (found->second) found->second->Recycle2Cache();
    m_DicLoader.erase(found);
}

}  // namespace Tallowin::Game
