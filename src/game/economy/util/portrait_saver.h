#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "game/prelude.h"

namespace Engine {
class RenderTexture;
class Sprite;
}  // namespace Engine

/// PNG files in the data folder's "portrait" folder. A name gets ".png" unless it ends so, in any case. One that would
/// leave the folder is refused with an error in the log. A failing disk or a damaged picture throws.
namespace Tallowin::Game::PortraitSaver {

bool Save(const RenderTexture& picture, std::string_view name);
/// False for baked art, which has no texture of its own.
bool SaveSprite(const Sprite& sprite, std::string_view name);
void Delete(std::string_view name);

/// These two give nothing when there is no such file. Sprites have their pivot at the lower left corner.
std::optional<std::string> GetImageByte(std::string_view name);
std::shared_ptr<Sprite> LoadTexture2Sprite(std::string_view name);
/// Of the picture as it is now.
std::shared_ptr<Sprite> GetSprite(const RenderTexture& picture);

}  // namespace Tallowin::Game::PortraitSaver
