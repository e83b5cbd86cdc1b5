/*
 * Puts named sprites into images and language texts into toasts for the economy panels.
 */
#include "game/economy/common/panel_helpers.h"

#include "engine/ui/graphics/image.h"
#include "resources/language/language_table.h"
#include "ui/panels/abstract_page.h"
#include "ui/panels/built_in/float_message.h"

namespace Tallowin::Game {

void ShowSprite(AbstractPage& page, Image& image, const std::string& spriteName) {
    std::shared_ptr<Sprite> sprite = page.FindSprite(spriteName, true);
    if (!sprite) return;
    image.SetSprite(std::move(sprite));
    // Has to follow `SetSprite`, as the size is that of the sprite the image now holds.
    image.SetNativeSize();
}

void ShowLettering(AbstractPage& page, Image& image, std::string_view prefix) {
    // If the language's text were "en", the prefix "Information_" would give "Information_en".
    ShowSprite(page, image, std::string(prefix) + TDLanguageTable::Get("Title_Img"));
}

void ShowToast(std::string_view key) {
    FloatMessage::S()->ShowMsg(TDLanguageTable::Get(key));
}

}  // namespace Tallowin::Game
