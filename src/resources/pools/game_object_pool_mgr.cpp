/*
 * Builds groups and single pools whose containers hang under this manager's own node. Neither is
 * stored here, so the shared group's calls by name do not reach them.
 */
#include "resources/pools/game_object_pool_mgr.h"

namespace Dorvi {

std::unique_ptr<GameObjectPoolGroup> GameObjectPoolMgr::CreatePoolGroup(IGameObjectPoolStrategy* strategy) {
    return std::make_unique<GameObjectPoolGroup>(&node(), strategy);
}

std::unique_ptr<GameObjectPool> GameObjectPoolMgr::CreatePool(std::string poolName, Prefab prefab, int maxCount,
                                                              int initCount, IGameObjectPoolStrategy* strategy) {
    auto pool = std::make_unique<GameObjectPool>();
    // A null strategy is resolved inside InitPool.
    pool->InitPool(std::move(poolName), &node(), std::move(prefab), maxCount, initCount, strategy);
    return pool;
}

}  // namespace Dorvi
