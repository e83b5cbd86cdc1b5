/*
 * Implements the shared, reference-counted target behind callbacks. Copies add a user, moves hand
 * the pointer over, and the last user to go deletes the target.
 */
#include "engine/base/callback.h"

namespace Engine {

CallbackBase::CallbackBase(Target* target, const Object* owner) : m_Target(target) {
    if (owner) m_Target->owner = owner->id();
}

CallbackBase::CallbackBase(const CallbackBase& other) noexcept : m_Target(other.m_Target) {
    if (m_Target) m_Target->users.fetch_add(1, std::memory_order_relaxed);
}

CallbackBase& CallbackBase::operator=(const CallbackBase& other) noexcept {
    return *this = CallbackBase(other);
}

CallbackBase& CallbackBase::operator=(CallbackBase&& other) noexcept {
    // The old target goes last, since its captures may be what keeps `other` alive.
    CallbackBase incoming(std::move(other));
    std::swap(m_Target, incoming.m_Target);
    return *this;
}

CallbackBase::~CallbackBase() {
    // The release and acquire order makes other users' earlier writes visible before the deletion.
    if (m_Target && m_Target->users.fetch_sub(1, std::memory_order_acq_rel) == 1) delete m_Target;
}

bool CallbackBase::Equals(const CallbackBase& other) const {
    if (m_Target == other.m_Target) return true;
    if (!m_Target || !other.m_Target) return false;
    const Target& mine = *m_Target;
    const Target& theirs = *other.m_Target;
    // The type check must come before the virtual `Equals`, which casts the other target to its
    // own class.
    return mine.owner == theirs.owner && typeid(mine) == typeid(theirs) && mine.Equals(theirs);
}

}  // namespace Engine
