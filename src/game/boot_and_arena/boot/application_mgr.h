#pragma once

#include "game/prelude.h"
#include "resources/app/abstract_application_mgr.h"

namespace Tallowin::Game {

/// The first manager of the game: it sets up the engine and the outside services, and then makes `GameMgr`.
class ApplicationMgr final : public AbstractApplicationMgr<ApplicationMgr> {
public:
    static constexpr TMonoSingletonAttribute kSingleton{"[App]/ApplicationMgr"};

protected:
    void InitThirdLibConfig() override;
    void InitAppEnvironment() override;
    void StartGame() override;
};

/// Stands in the first scene only to bring `ApplicationMgr` into being.
class AppLoader final : public Component {
protected:
    void OnCreate() override;
    void OnStart() override { node().Destroy(); }
};

}  // namespace Tallowin::Game
