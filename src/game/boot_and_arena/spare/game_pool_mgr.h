#pragma once

#include <string_view>

#include "core/base/singleton.h"
#include "engine/scene/node.h"
#include "game/prelude.h"

namespace Dorvi {
class ResLoader;
}

namespace Tallowin::Game {

/// Hands out copies of any template, from a pool of `GameObjectPoolMgr` that it adds at the first request.
class GamePoolMgr final : public TSingleton<GamePoolMgr> {
public:
    void OnSingletonInit() override;

    /// The counts matter only when the pool is new. Null when there is no such template.
    Node* AllocateObj(std::string_view name, int maxCount, int initCount);

private:
    Ref<ResLoader> m_Loader;
};

}  // namespace Tallowin::Game
