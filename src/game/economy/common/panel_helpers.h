#pragma once

#include <string>
#include <string_view>

#include "game/prelude.h"

namespace Engine {
class Image;
}

namespace Dorvi {
class AbstractPage;
}

namespace Tallowin::Game {

/// Shows the sprite at its own size. The image stays as it is when there is no such sprite.
void ShowSprite(AbstractPage& page, Image& image, const std::string& spriteName);
/// The same for a lettered sprite, whose name is `prefix` and the language's "Title_Img".
void ShowLettering(AbstractPage& page, Image& image, std::string_view prefix);

/// A toast of a language text.
void ShowToast(std::string_view key);

}  // namespace Tallowin::Game
