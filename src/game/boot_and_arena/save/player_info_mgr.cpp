/*
 * Loads the save record on construction, turns on its saving, and writes cash amounts as the
 * player reads them.
 */
#include "game/boot_and_arena/save/player_info_mgr.h"

#include <algorithm>

#include "platform/text/numbers.h"
#include "resources/language/i18_mgr.h"

template class Dorvi::DataClassHandler<Tallowin::Game::GameData>;

namespace Tallowin::Game {

PlayerInfoMgr::PlayerInfoMgr() {
    Load();
    EnableAutoSave();
}

std::string PlayerInfoMgr::GetShowCash() {
    return FormatCash(data()->balance());
}

std::string PlayerInfoMgr::FormatCash(float amount) {
    std::string text = Platform::FormatNumber(amount, "0.00");
    // Swapped after formatting: 12.5 becomes "12.50" and then "12,50".
    if (I18Mgr::S()->language() == SystemLanguage::Portuguese) std::ranges::replace(text, '.', ',');
    return text;
}

}  // namespace Tallowin::Game
