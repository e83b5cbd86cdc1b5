#pragma once

#include "game/boot_and_arena/save/saved_record.h"
#include "game/event_id.h"

namespace Tallowin::Game {

/// A record of progress by chapters and experience. No handler keeps one.
class GamingData final : public SavedRecord {
public:
    void InitWithEmptyData() override;
    void MapJson(Platform::JsonFields& fields);

    /// False, changing nothing, when more would be taken than there is.
    bool AddAnyBallChance(int count) { return AddChance(anyBallChance, count, EventID::OnUseAnyBall); }
    bool AddForceBallChance(int count) { return AddChance(forceBallChance, count, EventID::OnUseForceBall); }

    /// Every `Define::LEVEL_EXP` opens a chapter. A negative amount is ignored.
    void AddExp(int amount);
    void ClearProgress();
    void AddMergeCount();

    void ClearDailyLevelPassCount() { Store(dailyLevelPassCount, 0); }
    void AddComboTimes() { Store(dailyComboTimes, dailyComboTimes + 1); }
    void ClearComboTImes() { Store(dailyComboTimes, 0); }
    void AddLvlStep() { Store(lvlStep, lvlStep + 1); }

    int anyBallChance = 0;
    int forceBallChance = 0;
    int chapter = 0;
    int exp = 0;
    int dailyLevelPassCount = 0;
    int dailyComboTimes = 0;
    int lvlStep = 7;
    int mergeCount = 0;

private:
    bool AddChance(int& stock, int count, EventID event);
    void OpenNextChapter();
};

}  // namespace Tallowin::Game
