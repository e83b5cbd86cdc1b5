/*
 * Hands the list of start-up tables to `TableMgr` and keeps one flag that tells whether loading is
 * done. `LoadTableNode` polls that flag, so whatever later steps need from the tables must be
 * ready before it turns true. A change of language goes through the same flag, but reads one table
 * and ends with an event.
 */
#include "game/boot_and_arena/boot/table_module.h"

#include "core/actors/abstract_actor.h"
#include "core/events/event_system.h"
#include "game/boot_and_arena/arena/ball_info_table.h"
#include "game/economy/tables/task_table.h"
#include "game/economy/tables/withdraw_tables.h"
#include "game/event_id.h"
#include "resources/language/language_table.h"
#include "resources/tables/framework/ad_config_table.h"
#include "resources/tables/framework/ad_native_view_table.h"
#include "resources/tables/framework/ad_placement_table.h"
#include "resources/tables/framework/const_table.h"
#include "resources/tables/framework/guide_table.h"
#include "resources/tables/framework/remote_config_table.h"
#include "resources/tables/framework/social_adapter_table.h"
#include "resources/tables/table_mgr.h"
#include "services/cross_promotion/app_config_table.h"
#include "services/startup/sdk_mgr.h"

namespace Tallowin::Game {

std::vector<TDTableMetaData> TableModule::PreloadTables() {
    return {
        TDConstTable::metaData(),
        TDLanguageTable::GetLanguageMetaData(),
        TDGuideTable::metaData(),
        TDGuideStepTable::metaData(),
        TDSocialAdapterTable::metaData(),
        TDAdConfigTable::metaData(),
        TDAdPlacementTable::metaData(),
        TDAdNativeViewTable::metaData(),
        TDAppConfigTable::metaData(),
        TDRemoteConfigTable::metaData(),
        TDBallInfoTable::metaData(),
        TDTaskTable::metaData(),
        TDSkinDiamondWithdrawTable::metaData(),
        TDCashWithdrawTable::metaData(),
    };
}

void TableModule::OnComAwake() {
    TableConfig::preLoadTableArray = PreloadTables();
    TableConfig::delayLoadTableArray.clear();
    // The actor runs the routine, and the module hears of the end through the callback.
    actor()->StartRoutine(TableMgr::S()->PreReadAll({this, &TableModule::OnTableLoadFinish}));
}

void TableModule::SwitchLanguage(std::string_view key) {
    TDTableMetaData table = TDLanguageTable::metaData();
    // The key is worked into the name of a local copy, and only that one table is read.
    table.SetTableName(TableHelper::FormatTableName(table.tableName(), key));
    // Until the new texts are in, `isTableLoadFinish` answers false, although the other tables
    // stay loaded.
    m_IsTableLoadFinish = false;
    actor()->StartRoutine(TableMgr::S()->ReadAll({table}, {this, &TableModule::OnLanguageSwitchLoadFinish}));
}

void TableModule::OnTableLoadFinish() {
    // Must come before the flag, because the next start-up step looks up values by `ConstType`.
    TDConstTable::InitArrays<ConstType>();
    m_IsTableLoadFinish = true;
    SDKMgr::S()->OnTablesLoaded();
}

void TableModule::OnLanguageSwitchLoadFinish() {
    // Set before the event is sent, so a listener that asks finds the loading finished.
    m_IsTableLoadFinish = true;
    Log::i("OnLanguageSwitchLoadFinish.");
    EventSystem::S()->Send(EventID::OnLanguageTableSwitchFinish);
}

}  // namespace Tallowin::Game
