/*
 * Runs table loading as routines on the module's actor and tracks their completion in one flag.
 * Waking starts the preload and registers for language changes; each change then reloads the
 * language table, translates the texts again and announces it.
 */
#include "resources/tables/abstract_table_module.h"

#include "core/actors/abstract_actor.h"
#include "core/events/event_system.h"
#include "resources/language/i18_mgr.h"
#include "resources/language/language_table.h"
#include "resources/tables/table_mgr.h"

namespace Dorvi {

void AbstractTableModule::SwitchLanguage() {
    m_IsTableLoadFinish = false;
    ReloadTable({TDLanguageTable::GetLanguageMetaData()}, {this, &AbstractTableModule::OnLanguageSwitchLoadFinish});
}

void AbstractTableModule::ReloadTable(std::vector<TDTableMetaData> tables, Action callback) {
    // Without an actor nothing is started and the callback is not called.
    if (actor()) actor()->StartRoutine(TableMgr::S()->ReadAll(std::move(tables), std::move(callback)));
}

void AbstractTableModule::OnComAwake() {
    // Comes first so that the table list is filled before PreReadAll is asked to read it.
    InitPreLoadTableMetaData();
    m_IsTableLoadFinish = false;
    actor()->StartRoutine(TableMgr::S()->PreReadAll({this, &AbstractTableModule::HandleTableLoadFinish}));
    EventSystem::S()->Register(EngineEventID::OnLanguageChange, {this, &AbstractTableModule::OnLanguageSwitch});
}

void AbstractTableModule::HandleTableLoadFinish() {
    // The hook runs before the flag is set, so isTableLoadFinish still gives false inside it after
    // waking.
    OnTableLoadFinish();
    m_IsTableLoadFinish = true;
}

void AbstractTableModule::OnLanguageSwitch(int, const Args&) {
    SwitchLanguage();
}

void AbstractTableModule::OnLanguageSwitchLoadFinish() {
    m_IsTableLoadFinish = true;
    Log::i("OnLanguageSwitchLoadFinish.");
    // Translation precedes the event, so its listeners run after the texts have been redone.
    I18Mgr::S()->reTranslateAll();
    EventSystem::S()->Send(EngineEventID::OnLanguageTableSwitchFinish);
}

}  // namespace Dorvi
