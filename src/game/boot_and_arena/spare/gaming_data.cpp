/*
 * Keeps chapters, experience, ball chances and play counts, and tells the rest of the game about
 * changes through events and analytics. `AddExp` turns experience into chapters by way of
 * `OpenNextChapter`, which also counts the day's passes. Both kinds of chance share `AddChance`,
 * which refuses to overdraw.
 */
#include "game/boot_and_arena/spare/gaming_data.h"

#include "core/events/event_system.h"
#include "game/define.h"
#include "platform/json_record.h"
#include "services/analytics/data_analysis_mgr.h"

namespace Tallowin::Game {
namespace {

/// The first chapters are all reported, and then one in so many.
constexpr int kChapterReportStep = 10;
// From high to low, since the first one reached is the one reported: 12 merges give "merge_10".
constexpr int kMergeMilestones[] = {50, 20, 10, 8, 5};

}  // namespace

void GamingData::InitWithEmptyData() {
    anyBallChance = 1;
    forceBallChance = 1;
    chapter = 1;
    exp = 0;
}

void GamingData::MapJson(Platform::JsonFields& fields) {
    fields("anyBallChance", anyBallChance)("forceBallChance", forceBallChance)("chapter", chapter)("exp", exp);
    fields("dailyLevelPassCount", dailyLevelPassCount)("dailyComboTimes", dailyComboTimes);
    fields("lvlStep", lvlStep)("mergeCount", mergeCount);
}

void GamingData::AddExp(int amount) {
    if (amount < 0) return;
    // The sum is 64 bits wide, so a large amount cannot overflow. If `LEVEL_EXP` were 100, a sum
    // of 250 would open two chapters and leave 50.
    int64_t sum = int64_t{exp} + amount;
    for (; sum >= Define::LEVEL_EXP; sum -= Define::LEVEL_EXP) OpenNextChapter();
    Store(exp, static_cast<int>(sum));
    EventSystem::S()->Send(EventID::OnExpChange);
}

void GamingData::ClearProgress() {
    Store(exp, 0);
    EventSystem::S()->Send(EventID::OnExpChange);
}

void GamingData::AddMergeCount() {
    Store(mergeCount, mergeCount + 1);
    DataAnalysisMgr::S()->CustomEvent("merge", std::to_string(mergeCount));
    for (const int milestone : kMergeMilestones) {
        if (mergeCount < milestone) continue;
        return DataAnalysisMgr::S()->CustomEventLifeCircleSingle("merge_" + std::to_string(milestone));
    }
}

bool GamingData::AddChance(int& stock, int count, EventID event) {
    // A negative count takes from the stock: with 2 left, -2 passes and leaves 0, while -3 is
    // refused.
    if (count < -stock) return false;
    Store(stock, stock + count);
    EventSystem::S()->Send(event);
    return true;
}

void GamingData::OpenNextChapter() {
    ++chapter;
    if (chapter < kChapterReportStep || chapter % kChapterReportStep == 0) {
        DataAnalysisMgr::S()->CustomEvent("w_stage_unlock", std::to_string(chapter));
    }
    ++dailyLevelPassCount;
    EventSystem::S()->Send(EventID::OnLevelUp);
    exp = 0;
}

}  // namespace Tallowin::Game
