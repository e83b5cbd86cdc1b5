/*
 * Hands out copies of a prefab and takes them back onto a stack, the latest returned being reused
 * first. Allocate prefers a waiting copy and creates one only when none is left, while Recycle
 * keeps what fits and destroys the rest. InitPool must come first, as it sets the prefab,
 * container and strategy the others use.
 */
#include "resources/pools/game_object_pool.h"

#include <algorithm>

#include "core/base/log.h"
#include "core/pools/pool_object_component.h"
#include "resources/pools/game_object_pool_strategy.h"

namespace Dorvi {

void GameObjectPool::InitPool(std::string poolName, Node* parent, Prefab prefab, int maxCount, int initCount,
                              IGameObjectPoolStrategy* strategy) {
    if (m_Prefab.node) return Log::e("Already Init GameObjectPool.");
    if (!prefab.node) return;

    m_Strategy = strategy ? strategy : DefaultPoolStrategy::S();
    m_PoolName = std::move(poolName);
    m_Root = Node::Create(m_PoolName, parent);
    // The container is prepared before any copy is made, so the first ones already land under a
    // processed parent.
    m_Strategy->ProcessContainer(*m_Root);
    m_Prefab = std::move(prefab);
    m_MaxCount = maxCount;

    // With maxCount 5 and initCount 8 only 5 are made. Otherwise Recycle would destroy the other
    // three at once, though they had already counted towards the creation limit.
    if (maxCount > 0) initCount = std::min(initCount, maxCount);
    for (int i = 0; i < initCount; ++i) Recycle(CreateNewGameObject());
}

Node* GameObjectPool::Allocate() {
    Node* obj = PopCached();
    if (!obj && !(m_Prefab.node && m_Root)) {
        Log::e("GameObjectPool Not Init With Prefab.");
        return nullptr;
    }
    if (!obj) obj = CreateNewGameObject();
    if (obj) m_Strategy->OnAllocate(*obj);
    return obj;
}

void GameObjectPool::Recycle(Node* obj) {
    if (!obj || obj->isDestroyed()) return;
    // A second entry for the same node would let two callers be given one instance.
    if (std::ranges::any_of(m_CacheStack, [obj](const Node* cached) { return cached == obj; })) return;

    const bool hasRoom = m_Root && (m_MaxCount <= 0 || currentCount() < m_MaxCount);
    if (hasRoom) {
        // Listed first: the move may run hooks that recycle the instance again.
        m_CacheStack.emplace_back(obj);
        obj->SetParent(m_Root, Node::Keep::World);
        m_Strategy->OnRecycle(*obj);
    } else {
        obj->Destroy();
    }
    if (auto* component = obj->GetComponent<PoolObjectComponent>()) component->OnReset2Cache();
}

void GameObjectPool::RemoveAllObject(bool destroySelf, bool destroyPrefab) {
    if (destroyPrefab) {
        // A template's original is not ours to destroy: it goes with the template's last user.
        if (m_Prefab.node && !m_Prefab.asset) m_Prefab.node->Destroy();
        // An empty prefab is also what allows InitPool to run again.
        m_Prefab = {};
    }
    while (Node* obj = PopCached()) obj->Destroy();
    // The member is emptied first, so a Recycle reached during the destruction finds no container
    // and destroys its node.
    if (destroySelf && m_Root) std::exchange(m_Root, nullptr)->Destroy();
}

void GameObjectPool::SetMaxCacheCount(int count) {
    m_MaxCount = count;
    while (count > 0 && currentCount() > count) {
        // An entry may be null already. Lowering the limit to 3 with 5 waiting removes the two
        // most recently recycled.
        if (m_CacheStack.back()) m_CacheStack.back()->Destroy();
        m_CacheStack.pop_back();
    }
}

Node* GameObjectPool::CreateNewGameObject() {
    // Counts copies ever made: destroying one does not earn a new one.
    if (m_MaxCreateCount > 0 && m_CreateCount >= m_MaxCreateCount) return nullptr;
    ++m_CreateCount;
    Node& obj = m_Prefab.node->Instantiate(m_Root);
    obj.SetName(m_PoolName);
    return &obj;
}

Node* GameObjectPool::PopCached() {
    while (!m_CacheStack.empty()) {
        Node* obj = m_CacheStack.back();
        m_CacheStack.pop_back();
        // Waiting nodes can be destroyed from outside the pool, so dead entries are skipped until
        // a live one turns up.
        if (obj && !obj->isDestroyed()) return obj;
    }
    return nullptr;
}

}  // namespace Dorvi
