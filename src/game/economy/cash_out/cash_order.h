#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/prelude.h"

namespace Tallowin::Game {

/// The rules of the player's one cash order, for the cash-out panel and the wallet alike. It takes its amount from
/// the balance, runs until enough rewarded ads were watched, and then waits to be confirmed.
///
/// All of its state is in the save record, so it outlives panels and restarts. Nothing is ever paid.
class CashOrder {
public:
    enum class State { None, Running, Redeemable };

    /// An order that is seen to have reached its target is noted as such, and stays so if the target is raised.
    static State Check();
    /// What was deducted for the order; 0 when there is none.
    static int amount();
    /// The rewarded ads since the start, and how many it takes.
    static int adsWatched();
    static int adTarget();
    /// From 0 to 1.
    static float progress();
    /// What is left of seven days, and never less than zero. Nothing happens when they are over.
    static int64_t secondsLeft();

    /// "3/20", and the time left after a green label.
    static std::string ProgressText();
    static std::string TimeLine();

    static bool CanAfford(int amount);
    /// Deducts the amount and reports it. False, with nothing changed, while there is an order or the balance is
    /// short. The step panel calls this as it opens.
    static bool Start(int amount);
    /// Ends a redeemable order and gives its amount; nothing for any other, so an order is confirmed once.
    static std::optional<int> Confirm();
};

}  // namespace Tallowin::Game
