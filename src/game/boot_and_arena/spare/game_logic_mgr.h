#pragma once

#include "core/base/singleton.h"
#include "game/boot_and_arena/arena/ball_mgr.h"
#include "game/boot_and_arena/pools/autumn_pool_mgr.h"

namespace Tallowin::Game {

/// A part of the game that its owner starts, steps and ends.
class IElement {
public:
    virtual ~IElement() = default;

    virtual void OnInit() = 0;
    virtual void OnUpdate() {}
    virtual void OnDestroyed() {}
};

/// Starts an arena that stands in the scene already, in place of `GameplayMgr`.
class GameLogicMgr final : public TSingleton<GameLogicMgr>, public IElement {
public:
    void OnInit() override {
        AutumnPoolMgr::S()->Init();
        BallMgr::S()->Init();
    }
};

}  // namespace Tallowin::Game
