/*
 * Routes calls to pools held in a map by name. Adding checks that the name is free, while
 * allocating and recycling look the pool up and log an error when it is missing. Removing a pool
 * clears its waiting copies and container before the entry is erased.
 */
#include "resources/pools/game_object_pool_group.h"

#include "core/base/log.h"

namespace Dorvi {

bool GameObjectPoolGroup::IsNameFree(std::string_view poolName) const {
    if (!HasPool(poolName)) return true;
    Log::w("Already Init GameObjectPool:{0}", poolName);
    return false;
}

void GameObjectPoolGroup::AddPool(std::string_view poolName, Prefab prefab, int maxCount, int initCount) {
    if (!IsNameFree(poolName)) return;
    GameObjectPool& pool = *m_PoolMap.emplace(poolName, std::make_unique<GameObjectPool>()).first->second;
    // A null strategy is passed on as it is; InitPool puts the default in its place.
    pool.InitPool(std::string(poolName), m_Parent, std::move(prefab), maxCount, initCount, m_Strategy);
}

void GameObjectPoolGroup::AddPool(std::unique_ptr<GameObjectPool> pool) {
    if (!pool || !IsNameFree(pool->poolName())) return;
    // The key is a copy of its own, as the pool is handed over in the next call.
    const std::string poolName = pool->poolName();
    m_PoolMap.emplace(poolName, std::move(pool));
}

void GameObjectPoolGroup::RemovePool(std::string_view poolName, bool destroyPrefab) {
    const auto found = m_PoolMap.find(poolName);
    if (found == m_PoolMap.end()) return;
    // Copies still in use are not touched. Recycling one after this finds no pool, logs an error
    // and leaves the node alive.
    found->second->RemoveAllObject(true, destroyPrefab);
    m_PoolMap.erase(found);
}

void GameObjectPoolGroup::RemoveAllPool(bool destroyPrefab) {
    for (const auto& [name, pool] : m_PoolMap) pool->RemoveAllObject(true, destroyPrefab);
    m_PoolMap.clear();
}

Node* GameObjectPoolGroup::Allocate(std::string_view poolName) {
    if (const auto found = m_PoolMap.find(poolName); found != m_PoolMap.end()) return found->second->Allocate();
    Log::e("Allocate Not Find Pool:{0}", poolName);
    return nullptr;
}

void GameObjectPoolGroup::Recycle(std::string_view poolName, Node* obj) {
    if (const auto found = m_PoolMap.find(poolName); found != m_PoolMap.end()) return found->second->Recycle(obj);
    Log::e("Recycle Not Find Pool:{0}", poolName);
}

void GameObjectPoolGroup::Recycle(Node* obj) {
    // Relies on the name given at creation, so a copy renamed by its user no longer finds its
    // pool.
    if (obj) Recycle(obj->name(), obj);
}

}  // namespace Dorvi
