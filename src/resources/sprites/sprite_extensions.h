#pragma once

#include "resources/loading/res_loader.h"
#include "resources/sprites/sprites_data.h"

namespace Dorvi::CustomExtensions {

/// The sprite that is an asset of its own, or else the one in the sprite set `assetName`; null when there is neither.
/// The loader holds whatever was loaded.
std::shared_ptr<Sprite> FindSprite(ResLoader& loader, std::string_view assetName, std::string_view spriteName);

}  // namespace Dorvi::CustomExtensions
