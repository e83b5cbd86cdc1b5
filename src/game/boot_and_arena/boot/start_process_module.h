#pragma once

#include "core/actors/abstract_start_process.h"
#include "game/prelude.h"

namespace Tallowin::Game {

/// The steps before the logo: resources and settings, the tables, the modules, the login.
class StartProcessModule final : public AbstractStartProcess {
protected:
    void InitExechuteContainer() override;
};

}  // namespace Tallowin::Game
