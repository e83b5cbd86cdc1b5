/*
 * Lets a virtual entrant's cups grow by chance up to its limit, makes up its name, and maps an
 * entrant's fields to the save.
 */
#include "game/boot_and_arena/save/prize_cup_data.h"

#include <algorithm>

#include "core/util/random_helper.h"
#include "platform/json_record.h"

namespace Tallowin::Game {
namespace {

constexpr int kGrowthPercent = 20;

}  // namespace

void PrizeCupData::AddScoreVal() {
    if (isPlayer() || RandomHelper::Range(0, 100) >= kGrowthPercent) return;
    // With `initVal` 2 and `maxCupCount` 4, the cups climb from 2 to 6 and stay there.
    currentAddVal = std::max(0, std::min(currentAddVal + 1, maxCupCount));
    Store(prizeCupCount, currentAddVal + initVal);
}

void PrizeCupData::SetUserName() {
    Store(userName, "user***" + std::to_string(RandomHelper::Range(10000, 99999)));
}

void PrizeCupData::MapJson(Platform::JsonFields& fields) {
    fields("prizeCupCount", prizeCupCount)("currentAddVal", currentAddVal)("initVal", initVal);
    fields("maxCupCount", maxCupCount)("ID", ID)("userName", userName);
}

}  // namespace Tallowin::Game
