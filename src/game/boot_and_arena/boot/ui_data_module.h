#pragma once

#include "core/actors/com.h"
#include "game/prelude.h"

namespace Tallowin::Game {

/// Tells the panel registry which template each panel id opens.
class UIDataModule final : public AbstractModule {
public:
    /// The logo, which must be able to open before anything else is ready.
    static void RegisterStaticPanel();

protected:
    void OnComAwake() override;

private:
    static void InitUIPath();
    static void RegisterAllPanel();
};

}  // namespace Tallowin::Game
