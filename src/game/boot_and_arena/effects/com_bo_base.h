#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"
#include "resources/pools/game_object_pool_mgr.h"

namespace Tallowin::Game {

/// A word of praise. Its clip ends by calling "RecycleThis".
class ComBoBase final : public Component {
public:
    void RecycleThis() { GameObjectPoolMgr::S()->Recycle(&node()); }

    bool OnMessage(std::string_view message) override {
        if (message != "RecycleThis") return false;
        RecycleThis();
        return true;
    }
};

}  // namespace Tallowin::Game
