#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "core/base/singleton.h"
#include "engine/base/ref.h"
#include "game/prelude.h"

namespace Engine {
class Sprite;
}

namespace Dorvi {
class ResLoader;
class SpritesData;
}  // namespace Dorvi

namespace Tallowin::Game {

/// Finds sprites in atlases that can be let go one by one: each has a loader of its own.
class SpriteAtlasControl final : public TSingleton<SpriteAtlasControl> {
public:
    /// Null when there is no such atlas or sprite.
    std::shared_ptr<Sprite> GetSprite(std::string_view atlasName, std::string_view spriteName);
    std::shared_ptr<SpritesData> GetSpriteAtlas(std::string_view atlasName);
    ResLoader& GetResLoader(std::string_view atlasName);
    void ReleaseSpriteAtlas(std::string_view atlasName);

private:
    std::map<std::string, Ref<ResLoader>, std::less<>> m_DicLoader;
};

}  // namespace Tallowin::Game
