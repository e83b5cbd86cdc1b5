/*
 * Moves the cash-out record to its next day and maps its fields to JSON.
 */
#include "game/boot_and_arena/save/cash_with_draw_data.h"

#include "platform/json_record.h"

namespace Tallowin::Game {

void CashWithDrawData::AddTaskDay() {
    ++TaskDay;
    GettedIndex = 0;
    AchieveCount = 0;
    isShowGuide = false;
    // One call covers the four direct assignments above.
    SetDataDirty();
}

void CashWithDrawData::MapJson(Platform::JsonFields& fields) {
    fields("TaskDay", TaskDay)("GettedIndex", GettedIndex)("AchieveCount", AchieveCount);
    fields("GettingBigCount", GettingBigCount)("isShowGuide", isShowGuide);
}

}  // namespace Tallowin::Game
