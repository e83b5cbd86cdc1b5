/*
 * Finds a sprite by loading it under its own name first; the set is loaded only when that fails,
 * so a standalone sprite hides its namesake in the set.
 */
#include "resources/sprites/sprite_extensions.h"

#include "engine/render/atlas/sprite.h"

namespace Dorvi::CustomExtensions {

std::shared_ptr<Sprite> FindSprite(ResLoader& loader, std::string_view assetName, std::string_view spriteName) {
    if (auto sprite = loader.LoadSync<Sprite>(spriteName)) return sprite;
    const auto set = loader.LoadSync<SpritesData>(assetName);
    return set ? set->Find(spriteName) : nullptr;
}

}  // namespace Dorvi::CustomExtensions
