#pragma once

#include <cstdint>

namespace Engine {

/// A slot in the table of objects, and which of the slot's successive occupants is meant. Slot 0 is nobody.
struct ObjectId {
    uint32_t slot = 0;
    uint32_t generation = 0;

    explicit operator bool() const { return slot != 0; }
    bool operator==(const ObjectId&) const = default;
};

/// The base of everything that a `Ref` can point at and that can own a callback.
///
/// An object takes its slot when it is first referred to. The table belongs to the main thread: an object may be
/// made on any thread, but references to it and callbacks that it owns are made and followed on the main one.
class Object {
public:
    Object() = default;
    /// A copy is another object: references to the original do not reach it.
    Object(const Object&) noexcept {}
    Object& operator=(const Object&) noexcept { return *this; }
    virtual ~Object() { Retire(); }

    ObjectId id() const { return m_Id ? m_Id : TakeSlot(); }

    static bool Exists(ObjectId id) { return id && s_Generations[id.slot] == id.generation; }

protected:
    /// Nulls every reference made so far and silences every callback owned so far, as if the object had been
    /// destroyed. For pooled objects, whose next user must not hear from the last one.
    void Retire() noexcept;

private:
    ObjectId TakeSlot() const;

    static inline const uint32_t* s_Generations = nullptr;
    mutable ObjectId m_Id;
};

/// An owner for callbacks that must end before their object does, such as the timers of one round of a pooled
/// ball. Keep one as a member, name it as the owner, and call `End` when the round is over.
class Lifetime final : public Object {
public:
    void End() noexcept { Retire(); }
};

}  // namespace Engine
