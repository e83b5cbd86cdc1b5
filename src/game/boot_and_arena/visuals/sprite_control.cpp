/*
 * Serves sprites from two separate stores: a cache by sprite name that `GetSprite` fills, and the
 * atlases that `Init` loads for `FindSprite`. `GetSprite` needs the loader from `Init`.
 */
#include "game/boot_and_arena/visuals/sprite_control.h"

#include "resources/loading/res_loader.h"
#include "resources/sprites/sprite_extensions.h"
#include "resources/sprites/sprites_data.h"

namespace Tallowin::Game {

void SpriteControl::Init() {
    // A second call would append the atlases again.
    if (m_Loader) return;
    m_Loader = ResLoader::Allocate("SpriteControl");
    for (const std::string_view name : {"DishAtlas", "DecorateSpriteAtlas"}) {
        // An atlas that fails to load is left out, so the searches need no null check.
        if (auto atlas = m_Loader->LoadSync<SpritesData>(name)) m_DictAtlas.emplace_back(name, std::move(atlas));
    }
}

std::shared_ptr<Sprite> SpriteControl::GetSprite(std::string_view assetName, std::string_view spriteName) {
    if (const auto known = m_mapSprites.find(spriteName); known != m_mapSprites.end()) return known->second;
    auto sprite = CustomExtensions::FindSprite(*m_Loader, assetName, spriteName);
    // Misses are not cached, so the next request looks again.
    if (sprite) m_mapSprites.emplace(spriteName, sprite);
    return sprite;
}

std::shared_ptr<Sprite> SpriteControl::GetGrassIcon(int kind) {
    // Asset names count from 1: kind 0 gives "GrassIcon_1".
    return GetSprite("GrassIconSpritesData", "GrassIcon_" + std::to_string(kind + 1));
}

std::shared_ptr<Sprite> SpriteControl::FindSprite(std::string_view spriteName, std::string_view atlasName) const {
    for (const auto& [name, atlas] : m_DictAtlas) {
        // A known atlas name settles the search, even when the result is null.
        if (name == atlasName) return atlas->Find(spriteName);
    }
    for (const auto& [name, atlas] : m_DictAtlas) {
        if (auto sprite = atlas->Find(spriteName)) return sprite;
    }
    return nullptr;
}

}  // namespace Tallowin::Game
