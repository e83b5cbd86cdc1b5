#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "resources/pools/game_object_pool.h"

namespace Dorvi {

/// Pools by name, whose containers share a parent and a strategy.
class GameObjectPoolGroup {
public:
    GameObjectPoolGroup(Node* parent, IGameObjectPoolStrategy* strategy) : m_Parent(parent), m_Strategy(strategy) {}

    bool HasPool(std::string_view poolName) const { return m_PoolMap.contains(poolName); }
    /// Of two pools with one name the first stays.
    void AddPool(std::string_view poolName, Prefab prefab, int maxCount, int initCount);
    void AddPool(std::unique_ptr<GameObjectPool> pool);
    void RemovePool(std::string_view poolName, bool destroyPrefab);
    void RemoveAllPool(bool destroyPrefab);

    /// Null, with an error logged, when there is no such pool.
    Node* Allocate(std::string_view poolName);
    void Recycle(std::string_view poolName, Node* obj);
    /// Into the pool that has the node's name.
    void Recycle(Node* obj);

private:
    bool IsNameFree(std::string_view poolName) const;

    Ref<Node> m_Parent;
    IGameObjectPoolStrategy* m_Strategy;
    std::map<std::string, std::unique_ptr<GameObjectPool>, std::less<>> m_PoolMap;
};

}  // namespace Dorvi
