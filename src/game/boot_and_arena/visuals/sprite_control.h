#pragma once

#include <vector>

#include "game/boot_and_arena/visuals/sprite_handler.h"

namespace Tallowin::Game {

/// Finds sprites by their name alone, among those it has been asked for before or in the dish and decoration atlases.
class SpriteControl final : public TSingleton<SpriteControl> {
public:
    /// Must come first.
    void Init();

    /// `assetName` is the sprite set to look in, should the sprite not be known yet.
    std::shared_ptr<Sprite> GetSprite(std::string_view assetName, std::string_view spriteName);
    /// `kind` counts from 0.
    std::shared_ptr<Sprite> GetGrassIcon(int kind);
    /// Without a known atlas name, the first atlas that has the sprite gives it.
    std::shared_ptr<Sprite> FindSprite(std::string_view spriteName, std::string_view atlasName = {}) const;

private:
    Ref<ResLoader> m_Loader;
    std::map<std::string, std::shared_ptr<Sprite>, std::less<>> m_mapSprites;
    /// In the order of the search.
    std::vector<std::pair<std::string_view, std::shared_ptr<SpritesData>>> m_DictAtlas;
};

}  // namespace Tallowin::Game
