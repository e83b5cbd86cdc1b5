#pragma once

#include "core/actors/abstract_module_mgr.h"
#include "core/base/mono_singleton.h"
#include "game/prelude.h"

namespace Tallowin::Game {

/// Carries the game's modules, and starts play once the start-up steps and then the logo have finished.
class GameMgr final : public AbstractModuleMgr, public ISingleton {
public:
    static constexpr TMonoSingletonAttribute kSingleton{"[Game]/GameMgr"};

    static GameMgr* S() { return MonoSingleton::CreateMonoSingleton<GameMgr>(); }

    void InitGameMgr();
    /// Starts the table-driven tutorials. The game never does: it has a guide of its own, `MyGuideMgr`.
    void StartGuide();

protected:
    void OnActorAwake() override;
    void OnActorStart() override;

private:
    void OnStartProcessFinish();
    void ShowLogoPanel();
    void OnLogoPanelFinish();
    void TryStartGameplay();

    /// How many of the two have finished.
    int m_GameplayInitSchedule = 0;
};

}  // namespace Tallowin::Game
