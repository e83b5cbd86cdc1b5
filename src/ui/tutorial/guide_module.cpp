/*
 * Gates the start of the tutorials on the settings, answers whether they are over from the table's
 * last row, and calls the registration hooks on awaking, triggers before commands.
 */
#include "ui/tutorial/guide_module.h"

#include "resources/settings/app_config.h"
#include "resources/tables/framework/guide_table.h"
#include "ui/tutorial/guides/guide_mgr.h"

namespace Dorvi {

void GuideModule::StartGuide() {
    const AppConfig* config = AppConfig::S();
    if (config && config->isGuideActive()) GuideMgr::S()->StartGuideTrack();
}

bool GuideModule::GuideIsFinish() {
    const TDGuideTable::RowList& guides = TDGuideTable::dataList();
    // Earlier guides aren't looked at, even if one is unfinished.
    return guides.empty() || GuideMgr::IsGuideFinish(guides.back()->id);
}

void GuideModule::OnComAwake() {
    InitCustomTrigger();
    InitCustomCommand();
}

}  // namespace Dorvi
