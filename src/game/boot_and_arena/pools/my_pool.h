#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/prelude.h"
#include "resources/pools/game_object_pool.h"

namespace Tallowin::Game {

/// For components that want to know when their node is handed out by a `MyPool` and when it is taken back.
class IPoolable {
public:
    /// The node is in its place and active.
    virtual void OnSpawn() {}
    /// The node is still in its place and active.
    virtual void OnDespawn() {}

protected:
    ~IPoolable() = default;
};

/// A limited stock of copies of one prefab. Those that wait are inactive children of the pool's node, and the one
/// returned last goes out first. Misuse is a warning and changes nothing.
class MyPool final : public Component {
public:
    /// Who hears of a copy's coming and going: its own components, or with `Broadcast` those below it too; by the
    /// messages "OnSpawn" and "OnDespawn", or through their interface.
    enum class NotificationType { None, SendMessage, BroadcastMessage, IPoolable, BroadcastIPoolable };

    struct Options {
        NotificationType notification = NotificationType::IPoolable;
        /// A full pool takes back its oldest copy and hands that out.
        bool recycle = false;
        /// The pool outlives the scene.
        bool persist = false;
        /// Copies get a running number after their name.
        bool stamp = false;
        bool warnings = true;
    };

    /// The pools that are initialised and enabled.
    static const std::vector<MyPool*>& Instances() { return s_Instances; }
    static MyPool* TryFindPoolByPrefab(const Node& prefab);
    /// Knows only copies that are out.
    static MyPool* TryFindPoolByClone(const Node& clone);

    /// Makes `preload` copies now. No more than `capacity` ever exist, unless that is 0 or less.
    void InitPool(Prefab prefab, int preload, int capacity);

    /// A copy without a parent, standing where the pool does. Null when the pool is full.
    Node* Allocate() { return Spawn(node().position(), node().rotation(), nullptr); }
    /// The position and the rotation are local.
    Node* Spawn(Vec3 position = {}, float rotation = 0, Node* parent = nullptr);

    /// Of two delays for one copy the shorter counts.
    void Despawn(Node* clone, float delay = 0);
    void RecycleGo(Node* clone, float delay = 0) { Despawn(clone, delay); }
    void DespawnOldest();
    void DespawnAll();

    int Spawned() const { return static_cast<int>(spawnedClonesList.size()); }
    int Despawned() const { return static_cast<int>(despawnedClones.size()); }
    int Total() const { return Spawned() + Despawned(); }

    /// To be set before `InitPool`.
    Options options;

private:
    struct Delay {
        Ref<Node> clone;
        /// Seconds of game time left.
        float life = 0;
    };

    void OnUpdate() override;
    void OnDisable() override;

    Node& CreateClone();
    Node* TakeWaiting();
    void Notify(Node& clone, const char* message, void (IPoolable::*hook)()) const;
    void Warn(std::string_view problem) const;

    static inline std::vector<MyPool*> s_Instances;

    Prefab m_Prefab;
    int m_Capacity = 0;
    /// The oldest first.
    std::vector<Ref<Node>> spawnedClonesList;
    std::vector<Ref<Node>> despawnedClones;
    std::vector<Delay> delays;
};

}  // namespace Tallowin::Game
