#pragma once

namespace Engine {

class Collider2D;

enum class ContactPhase { Begin, Stay, End };

struct Contact {
    ContactPhase phase;
    /// Whether either collider is a trigger, so that the two overlap instead of pushing each other.
    bool isTrigger;
    /// The one on the listener's node.
    Collider2D& collider;
    Collider2D& other;
};

/// An interface for components that want to hear what the colliders of their node touch.
///
/// Notifications come after each physics step, to both sides: first what began and ended in it, then `Stay` for every
/// touching pair, new and sleeping ones too. A listener may change, switch off or destroy anything. A collider that
/// leaves the simulation is named in no further notification, so its contacts have no `End`, and a pooled object that
/// comes back never hears of its former life.
class ContactListener {
public:
    virtual void OnContact(const Contact& contact) = 0;

protected:
    ~ContactListener() = default;
};

}  // namespace Engine
