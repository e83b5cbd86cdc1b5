/*
 * Keeps one Box2D world matched to the scene. `Refresh` makes, configures or removes a node's
 * `Body` from its enabled physics components, and `Update` turns game time into fixed steps. In
 * each step the bodies follow their nodes, Box2D simulates, and the nodes are moved. Listeners are
 * told last, when no loop over bodies or contacts is running, so they may change components and
 * thereby reach `Refresh` again.
 */
#include "engine/physics/physics.h"

#include <algorithm>
#include <memory>
#include <vector>

#include <box2d/box2d.h>

#include "engine/base/guard.h"
#include "engine/physics/body.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/contact.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "engine/scene/time.h"

namespace Engine::Physics {
namespace {

// Holds `Ref`s, which `Tell` tests before each call, because a shape can go between the posting
// and the reading.
struct Notice {
    ContactPhase phase;
    bool isTrigger;
    Ref<Shape> first;
    Ref<Shape> second;
};

/// Box2D forbids changes inside its callbacks, so they only take notes, which are read out after the step.
class NoticeBoard final : public b2ContactListener {
public:
    void BeginContact(b2Contact* contact) override { Post(ContactPhase::Begin, *contact); }
    void EndContact(b2Contact* contact) override { Post(ContactPhase::End, *contact); }

    void Post(ContactPhase phase, b2Contact& contact) {
        b2Fixture& first = *contact.GetFixtureA();
        b2Fixture& second = *contact.GetFixtureB();
        m_Posted.push_back({phase, first.IsSensor() || second.IsSensor(), Shape::Of(first), Shape::Of(second)});
    }

    /// Contacts that the listeners end are posted for the next time.
    void ReadOut() {
        // A listener that removes a body makes Box2D end its contacts, which posts again. The swap
        // sends those to the other list, so the one being walked never grows under the loop.
        std::swap(m_Posted, m_BeingRead);
        for (const Notice& notice : m_BeingRead) {
            Tell(notice, notice.first, notice.second);
            Tell(notice, notice.second, notice.first);
        }
        m_BeingRead.clear();
    }

private:
    static void Tell(const Notice& notice, const Ref<Shape>& own, const Ref<Shape>& other) {
        // Each call may have taken either shape away, and the list with it.
        for (size_t i = 0; own && other && i < own->body->listeners().size(); ++i) {
            // A copy, because the listener may change the list during its own call; for the same
            // reason the loop goes by index and asks for the size each time.
            const Body::Listener entry = own->body->listeners()[i];
            const Component* component = entry.component;
            if (!component || !component->isActiveAndEnabled()) continue;
            if (component->isDestroyed() || other->collider->isDestroyed()) continue;
            Guarded([&] {
                entry.listener->OnContact({notice.phase, notice.isTrigger, *own->collider, *other->collider});
            });
        }
    }

    std::vector<Notice> m_Posted;
    std::vector<Notice> m_BeingRead;
};

struct World {
    World() { native.SetContactListener(&notices); }

    void Step() {
        for (const auto& body : bodies) body->FollowNode();
        native.Step(kStep, kVelocityIterations, kPositionIterations);
        for (const auto& body : bodies) body->MoveNode();
        // Box2D lists a pair once their bounding boxes overlap, so `IsTouching` leaves out those
        // that are merely close.
        for (b2Contact* contact = native.GetContactList(); contact; contact = contact->GetNext()) {
            if (contact->IsTouching()) notices.Post(ContactPhase::Stay, *contact);
        }
        notices.ReadOut();
    }

    // Members are destroyed in reverse order: the bodies while their world still stands, and the
    // world while the listener it points to does.
    NoticeBoard notices;
    b2World native{{0, -kGravity}};
    std::vector<std::unique_ptr<Body>> bodies;
    /// Game time that has not been simulated yet; negative when the simulation is ahead.
    double lag = 0;
};

/// Made with the first body.
std::unique_ptr<World> s_World;

}  // namespace

void Register() {
    ComponentRegistry::Add<Rigidbody2D, CircleCollider2D, BoxCollider2D>();
}

void Update() {
    if (!s_World) return;
    // Rounding to the nearest step keeps to one step a frame although frame times jitter around the step's length.
    s_World->lag += Time::deltaTime();
    // A 40 ms frame from zero lag takes two steps of 16.7 ms and leaves 6.7 ms, less than half a
    // step. A 10 ms frame takes one step and leaves -6.7 ms.
    for (; s_World->lag > kStep / 2; s_World->lag -= kStep) s_World->Step();
}

void Shutdown() {
    s_World.reset();
}

void Refresh(Node& node) {
    std::vector<Collider2D*> colliders;
    for (const auto& component : node.components()) {
        auto* collider = dynamic_cast<Collider2D*>(component.get());
        if (collider && collider->isActiveAndEnabled()) colliders.push_back(collider);
    }
    const Rigidbody2D* rigidbody = node.GetComponent<Rigidbody2D>();
    // A rigidbody decides alone, so its body exists even without colliders; where there is none,
    // one enabled collider is enough.
    const bool isSimulated = rigidbody ? rigidbody->isActiveAndEnabled() && rigidbody->simulated() : !colliders.empty();

    Body* body = FindBody(node);
    if (isSimulated) {
        if (!s_World) s_World = std::make_unique<World>();
        // Held by pointer, so a body keeps its address when the vector grows or closes a gap.
        if (!body) body = s_World->bodies.emplace_back(std::make_unique<Body>(s_World->native, node)).get();
        body->Configure(rigidbody, colliders);
    } else if (body) {
        // A body was found, so the world exists. It stays when its last body goes, and its lag
        // with it.
        s_World->bodies.erase(std::ranges::find(s_World->bodies, body, &std::unique_ptr<Body>::get));
    }
}

Body* FindBody(const Node& node) {
    if (!s_World) return nullptr;
    const auto found = std::ranges::find_if(s_World->bodies, [&](const auto& body) { return &body->node() == &node; });
    return found == s_World->bodies.end() ? nullptr : found->get();
}

size_t bodyCount() {
    return s_World ? s_World->bodies.size() : 0;
}

}  // namespace Engine::Physics
