#pragma once

#include <memory>
#include <optional>

#include "core/base/mono_singleton.h"
#include "resources/pools/game_object_pool_group.h"

namespace Dorvi {

/// Owns the group of pools that the game shares, and is the parent of any other pool's container.
class GameObjectPoolMgr final : public TMonoSingleton<GameObjectPoolMgr> {
public:
    static constexpr TMonoSingletonAttribute kSingleton{"[Tools]/PoolMgr"};

    void OnSingletonInit() override { m_Group.emplace(&node(), nullptr); }

    GameObjectPoolGroup& group() { return m_Group.value(); }

    /// What these two make is the caller's, and registered nowhere.
    std::unique_ptr<GameObjectPoolGroup> CreatePoolGroup(IGameObjectPoolStrategy* strategy = nullptr);
    std::unique_ptr<GameObjectPool> CreatePool(std::string poolName, Prefab prefab, int maxCount, int initCount,
                                               IGameObjectPoolStrategy* strategy = nullptr);

    void AddPool(std::string_view poolName, Prefab prefab, int maxCount, int initCount) {
        group().AddPool(poolName, std::move(prefab), maxCount, initCount);
    }
    void RemovePool(std::string_view poolName, bool deletePrefab) { group().RemovePool(poolName, deletePrefab); }
    void RemoveAllPool(bool deletePrefab) { group().RemoveAllPool(deletePrefab); }
    Node* Allocate(std::string_view poolName) { return group().Allocate(poolName); }
    void Recycle(std::string_view poolName, Node* obj) { group().Recycle(poolName, obj); }
    void Recycle(Node* obj) { group().Recycle(obj); }

private:
    std::optional<GameObjectPoolGroup> m_Group;
};

}  // namespace Dorvi
