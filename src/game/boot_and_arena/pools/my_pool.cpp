/*
 * Moves copies of a prefab between two lists, those that wait and those that are out. InitPool
 * fills the first, Spawn takes from it or makes a new copy, and Despawn puts the copy back, at
 * once or after OnUpdate has run down its delay. The static list of pools lets a pool be found
 * from its prefab or from a copy that is out.
 */
#include "game/boot_and_arena/pools/my_pool.h"

#include <algorithm>
#include <ranges>

#include "core/base/log.h"
#include "engine/scene/time.h"

namespace Tallowin::Game {

MyPool* MyPool::TryFindPoolByPrefab(const Node& prefab) {
    const auto found = std::ranges::find_if(s_Instances, [&](MyPool* pool) { return pool->m_Prefab.node == &prefab; });
    return found == s_Instances.end() ? nullptr : *found;
}

MyPool* MyPool::TryFindPoolByClone(const Node& clone) {
    for (MyPool* pool : s_Instances) {
        if (std::ranges::count(pool->spawnedClonesList, &clone, &Ref<Node>::Get) > 0) return pool;
    }
    return nullptr;
}

void MyPool::InitPool(Prefab prefab, int preload, int capacity) {
    m_Prefab = std::move(prefab);
    m_Capacity = capacity;
    if (options.persist) node().SetPersistent(true);
    if (std::ranges::count(s_Instances, this) == 0) s_Instances.push_back(this);

    if (!m_Prefab.node) return Warn("has no prefab to preload");
    while (Total() < preload) despawnedClones.emplace_back(CreateClone());
    // Capacity does not cut the preload: 5 with a capacity of 3 still makes 5, and Spawn then
    // makes no more.
    if (capacity > 0 && Total() > capacity) Warn("has preloaded more than its capacity");
}

Node* MyPool::Spawn(Vec3 position, float rotation, Node* parent) {
    if (!m_Prefab.node) {
        Warn("has no prefab to spawn");
        return nullptr;
    }
    // Copies that were destroyed while they were out no longer count.
    std::erase(spawnedClonesList, nullptr);
    // Waiting copies go first, then a new one while there is room, and only then the oldest one
    // out. With capacity 2 and both out, a third request gives null unless `recycle` is set.
    Node* clone = TakeWaiting();
    if (!clone && (m_Capacity <= 0 || Total() < m_Capacity)) clone = &CreateClone();
    if (!clone && options.recycle) {
        DespawnOldest();
        clone = TakeWaiting();
    }
    if (!clone) return nullptr;

    spawnedClonesList.emplace_back(clone);
    clone->SetParent(parent);
    clone->SetLocalPosition(position);
    clone->SetLocalRotation(rotation);
    clone->SetActive(true);
    // Hooks run last, so they see the copy placed, active and already counted as out.
    Notify(*clone, "OnSpawn", &IPoolable::OnSpawn);
    return clone;
}

void MyPool::Despawn(Node* clone, float delay) {
    if (!clone) return Warn("was handed a missing object");
    const auto isThisClone = [clone](const Delay& entry) { return entry.clone == clone; };
    if (delay > 0) {
        // Each copy has at most one entry: 3 seconds, then 1, leaves 1, and a later 5 changes
        // nothing.
        const auto pending = std::ranges::find_if(delays, isThisClone);
        if (pending == delays.end()) return delays.push_back({clone, delay});
        pending->life = std::min(pending->life, delay);
        return;
    }

    // A timer left running would take the copy back again after it had been handed to someone
    // else.
    std::erase_if(delays, isThisClone);
    // A copy returned twice stops here. Otherwise it would wait twice and be handed out to two
    // users.
    if (std::erase(spawnedClonesList, clone) == 0) return Warn("did not hand out " + clone->name());
    Notify(*clone, "OnDespawn", &IPoolable::OnDespawn);
    clone->SetActive(false);
    clone->SetParent(&node());
    despawnedClones.emplace_back(clone);
}

void MyPool::DespawnOldest() {
    // Dropping destroyed copies here also lets the loop in DespawnAll end when only such copies
    // remain.
    std::erase(spawnedClonesList, nullptr);
    if (!spawnedClonesList.empty()) Despawn(spawnedClonesList.front());
}

void MyPool::DespawnAll() {
    while (Spawned() > 0) DespawnOldest();
}

void MyPool::OnUpdate() {
    for (Delay& delay : delays) delay.life -= Time::deltaTime();
    // A copy's hooks may change the list, so each return starts the search anew.
    for (;;) {
        const auto due = std::find_if(delays.rbegin(), delays.rend(), [](const Delay& d) { return d.life <= 0; });
        if (due == delays.rend()) return;
        Node* clone = due->clone;
        // A reverse iterator's base is one past its element, hence the step. The entry goes before
        // Despawn runs the hooks, which may add delays of their own.
        delays.erase(std::next(due).base());
        Despawn(clone);
    }
}

void MyPool::OnDisable() {
    std::erase(s_Instances, this);
}

Node& MyPool::CreateClone() {
    Node& clone = m_Prefab.node->Instantiate(&node());
    clone.SetActive(false);
    // The new copy is not yet in either list, so numbering starts at 0.
    if (options.stamp) clone.SetName(fmt::format("{} {}", clone.name(), Total()));
    return clone;
}

Node* MyPool::TakeWaiting() {
    while (!despawnedClones.empty()) {
        Node* clone = despawnedClones.back();
        despawnedClones.pop_back();
        if (clone && !clone->isDestroyed()) return clone;
        Warn("found a waiting copy destroyed");
    }
    return nullptr;
}

void MyPool::Notify(Node& clone, const char* message, void (IPoolable::*hook)()) const {
    const NotificationType type = options.notification;
    if (type == NotificationType::None) return;
    const bool broadcasts = type == NotificationType::BroadcastMessage || type == NotificationType::BroadcastIPoolable;
    const bool byMessage = type == NotificationType::SendMessage || type == NotificationType::BroadcastMessage;

    std::vector<Component*> listeners = clone.GetComponentsInChildren<Component>();
    // The search covers the whole subtree; without broadcast only components on the copy's own
    // node stay.
    if (!broadcasts) std::erase_if(listeners, [&](Component* listener) { return &listener->node() != &clone; });
    if (byMessage) {
        for (Component* listener : listeners) listener->OnMessage(message);
        return;
    }
    // Interface hooks run from the last component to the first, messages the other way.
    for (Component* listener : listeners | std::views::reverse) {
        if (auto* poolable = dynamic_cast<IPoolable*>(listener)) (poolable->*hook)();
    }
}

void MyPool::Warn(std::string_view problem) const {
    if (options.warnings) Log::w("The pool {0} {1}.", node().name(), problem);
}

}  // namespace Tallowin::Game
