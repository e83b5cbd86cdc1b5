#pragma once

#include <optional>
#include <vector>

#include "engine/base/callback.h"
#include "engine/base/value.h"
#include "game/uiid.h"

namespace Testing {

/// A panel that the game opens over the HUD, with arguments such as its openers give, and what the tests need to
/// know of it.
struct GamePopup {
    Tallowin::Game::UIID id;
    Engine::Args args = {};
    /// It offers money, a phone or a skin, and so carries the play-money line.
    bool offersPrize = false;
    /// A popup of the animated base: it springs open and shrinks away. This and `dims` are marked on one entry of
    /// each popup that comes more than once.
    bool springs = false;
    /// It dims the screen behind it with the mask.
    bool dims = false;
    /// Its close button, `m_BtnClose`, closes it.
    bool closesByButton = false;
    /// The panel that the close button opens after it, if any.
    std::optional<Tallowin::Game::UIID> closeLeadsTo = std::nullopt;
};

/// Every such panel, in an order in which each can be opened after the one before has closed; some more than once,
/// with other arguments that show them otherwise. Call it in the running game: the cash-out service is the
/// language's.
std::vector<GamePopup> GamePopups();

}  // namespace Testing
