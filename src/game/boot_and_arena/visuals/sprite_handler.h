#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "core/base/singleton.h"
#include "engine/base/ref.h"
#include "game/prelude.h"

namespace Engine {
class Image;
class Sprite;
}  // namespace Engine

namespace Dorvi {
class ResLoader;
class SpritesData;
}  // namespace Dorvi

namespace Tallowin::Game {

/// Finds sprites in atlases, which are `SpritesData` assets. An atlas is loaded at its first use and then kept.
class SpriteHandler final : public TSingleton<SpriteHandler> {
public:
    /// The cash icons, whose names end in the language.
    static constexpr std::string_view kCashAtlas = "CashTypeCashType";

    void OnSingletonInit() override;

    /// Null when the atlas lacks the sprite, and also, with an error logged, when there is no such atlas.
    std::shared_ptr<Sprite> GetSprite(std::string_view atlasName, std::string_view spriteName);
    /// Shows the sprite at its own size, unless the image shows it already.
    void SetImageSprite(Image& image, std::string_view atlasName, std::string_view spriteName);
    std::shared_ptr<Sprite> GetComputerIcon(std::string_view name) { return GetSprite("computer_atlas", name); }

private:
    Ref<ResLoader> m_Loader;
    std::map<std::string, std::shared_ptr<SpritesData>, std::less<>> m_AtlasMap;
};

}  // namespace Tallowin::Game
