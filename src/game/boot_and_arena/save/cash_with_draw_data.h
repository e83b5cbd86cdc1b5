#pragma once

#include "game/boot_and_arena/save/saved_record.h"

namespace Tallowin::Game {

/// Where the wallet cash-out stands today.
class CashWithDrawData final : public SavedRecord {
public:
    void Init() { Store(*this, {}); }
    /// Starts the next day's ladder. A big cash-out goes on.
    void AddTaskDay();
    void SetGettingBigCount(int count) { Store(GettingBigCount, count); }
    void AddGetted() { Store(GettedIndex, GettedIndex + 1); }
    void SetisShowGuide() { Store(isShowGuide, true); }
    /// Starts counting the day's ads anew.
    void AddAchieveId() { Store(AchieveCount, 0); }
    void AddAchieveCount() { Store(AchieveCount, AchieveCount + 1); }

    void MapJson(Platform::JsonFields& fields);

    /// 0 on the first day of play.
    int TaskDay = -1;
    /// Today's next small target.
    int GettedIndex = 0;
    /// The rewarded ads counted today.
    int AchieveCount = 0;
    /// The amount of the big cash-out in progress, or 0.
    int GettingBigCount = 0;
    bool isShowGuide = false;
};

}  // namespace Tallowin::Game
