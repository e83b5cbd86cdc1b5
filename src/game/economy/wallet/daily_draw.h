#pragma once

#include "game/prelude.h"

namespace Tallowin::Game {

/// The rules of the wallet's daily ladder. Each step asks for a number of today's rewarded ads, counted from the
/// start of the day, and is paid once by a withdrawal at the rewards service.
class DailyDraw {
public:
    enum class State {
        /// The configured days are over.
        NoLadder,
        Collecting,
        Payable,
        /// The service has been asked and has not answered yet.
        Paying,
        AllPaid,
    };

    static State state();
    /// The ads that the due step needs; 0 when none is due.
    static int requireCount();

    /// Asks the service to pay the due step, if it is payable. A refusal, or no answer, leaves it so.
    static void Withdraw();

private:
    static void OnAnswered(bool success);

    static inline bool s_IsPaying = false;
};

}  // namespace Tallowin::Game
