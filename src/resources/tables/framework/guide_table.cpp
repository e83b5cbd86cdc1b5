/*
 * Selects the steps of one tutorial and picks its first or last.
 */
#include "resources/tables/framework/guide_table.h"

namespace Dorvi {

TDGuideStepTable::RowList TDGuideStepTable::GetDataAsGuideID(int guideID) {
    return Where([guideID](const TDGuideStep& step) { return step.guideID == guideID; });
}

const TDGuideStep* TDGuideStepTable::GetGuideFirstStep(int guideID) {
    const RowList steps = GetDataAsGuideID(guideID);
    // Position in the file decides, not the id: steps 7 and 3, in that order, give 7 as the first
    // and 3 as the last.
    return steps.empty() ? nullptr : steps.front();
}

const TDGuideStep* TDGuideStepTable::GetGuideLastStep(int guideID) {
    const RowList steps = GetDataAsGuideID(guideID);
    return steps.empty() ? nullptr : steps.back();
}

}  // namespace Dorvi
