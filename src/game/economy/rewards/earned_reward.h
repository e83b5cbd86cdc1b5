#pragma once

#include <string>

#include "game/economy/rewards/reward_type.h"

namespace Platform {
class JsonFields;
}

namespace Tallowin::Game {

/// A reward that is the player's but has not reached the counters yet.
///
/// Between the end of an ad and the credit lie spins, popups and flights, any of which can be cut short or come to
/// its end twice. So a reward is entered in the save record's `OwedRewards` the moment it is earned, and crediting
/// takes it out in the same step that pays it: all copies of this object together pay once, and whatever a quit leaves
/// unpaid is paid at the next start.
struct EarnedReward {
    /// `source` is what analytics will call its origin.
    static EarnedReward Earn(RewardType type, std::string count, std::string source);
    /// Pays what an earlier run left owed.
    static void CreditAll();

    /// False once it has been credited, and for an empty reward.
    bool isOwed() const;
    /// Pays it, if it is owed.
    void Credit() const;

    void MapJson(Platform::JsonFields& fields);

    /// 0 for an empty reward.
    int id = 0;
    RewardType type = RewardType::Cash;
    std::string count;
    std::string source;
};

}  // namespace Tallowin::Game
