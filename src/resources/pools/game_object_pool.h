#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/engine_names.h"
#include "engine/scene/template.h"

namespace Dorvi {

class IGameObjectPoolStrategy;

/// What a pool copies: a node of the scene, or a template, which the pool then keeps loaded.
struct Prefab {
    Prefab(Node* original = nullptr) : node(original) {}
    Prefab(const Ref<Node>& original) : node(original) {}
    Prefab(std::shared_ptr<Template> loaded) : node(loaded ? &loaded->root() : nullptr), asset(std::move(loaded)) {}

    Ref<Node> node;
    std::shared_ptr<Template> asset;
};

/// Spare copies of one prefab, which wait under a container node. Every copy bears the pool's name, by which it
/// finds its way back. The nodes belong to the scene: only `RemoveAllObject` destroys them.
class GameObjectPool {
public:
    /// `maxCount` limits how many instances wait, unless it is 0 or less. The strategy must outlive the pool; null
    /// means `DefaultPoolStrategy`.
    void InitPool(std::string poolName, Node* parent, Prefab prefab, int maxCount, int initCount,
                  IGameObjectPoolStrategy* strategy = nullptr);

    /// The instance is still under the container: move it to where it is needed. Null at the creation limit.
    Node* Allocate();
    /// An instance that the pool has no room for is destroyed. One that is waiting already is left alone.
    void Recycle(Node* obj);
    /// Destroys the waiting instances; `destroySelf` destroys the container too.
    void RemoveAllObject(bool destroySelf, bool destroyPrefab);

    const std::string& poolName() const { return m_PoolName; }
    /// How many instances wait.
    int currentCount() const { return static_cast<int>(m_CacheStack.size()); }
    int maxCacheCount() const { return m_MaxCount; }
    void SetMaxCacheCount(int count);
    /// How many instances may ever be made, unless it is 0 or less.
    int maxCreateCount() const { return m_MaxCreateCount; }
    void SetMaxCreateCount(int count) { m_MaxCreateCount = count; }

private:
    Node* CreateNewGameObject();
    Node* PopCached();

    std::string m_PoolName;
    Ref<Node> m_Root;
    Prefab m_Prefab;
    IGameObjectPoolStrategy* m_Strategy = nullptr;
    std::vector<Ref<Node>> m_CacheStack;
    int m_MaxCount = 10;
    int m_MaxCreateCount = -1;
    int m_CreateCount = 0;
};

}  // namespace Dorvi
