/*
 * Runs the start-up as a chain of callbacks: the start process ends, the logo opens, and the end
 * of the logo starts play. Both ends raise one counter.
 */
#include "game/boot_and_arena/boot/game_mgr.h"

#include "game/boot_and_arena/boot/gameplay_mgr.h"
#include "game/boot_and_arena/boot/start_process_module.h"
#include "game/boot_and_arena/boot/ui_data_module.h"
#include "game/uiid.h"
#include "ui/panels/ui_mgr.h"
#include "ui/tutorial/guide_module.h"

namespace Tallowin::Game {

void GameMgr::InitGameMgr() {
    Log::i("Init[GameMgr]");
}

void GameMgr::StartGuide() {
    if (auto* module = GetCom<GuideModule>()) module->StartGuide();
}

void GameMgr::OnActorAwake() {
    // Only the logo's panel is registered this early; the others follow when `StartProcessModule`
    // adds `UIDataModule`.
    UIDataModule::RegisterStaticPanel();
}

void GameMgr::OnActorStart() {
    AddMonoCom<StartProcessModule>()->SetFinishListener({this, &GameMgr::OnStartProcessFinish});
}

void GameMgr::OnStartProcessFinish() {
    ++m_GameplayInitSchedule;
    TryStartGameplay();
    ShowLogoPanel();
}

void GameMgr::ShowLogoPanel() {
    UIMgr::S()->OpenTopPanel(UIID::LogoPanel, nullptr, {Action(this, &GameMgr::OnLogoPanelFinish)});
}

void GameMgr::OnLogoPanelFinish() {
    ++m_GameplayInitSchedule;
    TryStartGameplay();
}

void GameMgr::TryStartGameplay() {
    // The first call finds 1 and does nothing; the logo's finish makes it 2.
    if (m_GameplayInitSchedule > 1) GameplayMgr::S()->InitGameplay();
}

}  // namespace Tallowin::Game
