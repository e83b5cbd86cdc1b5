#pragma once

#include <cstddef>
#include <type_traits>
#include <typeinfo>

#include "engine/base/object.h"

namespace Engine {

[[noreturn]] void ThrowNullRef(const std::type_info& pointerType);

/// A pointer that turns null when its object is destroyed. Whatever is kept past the current call is one of these.
///
/// It converts to `T*`, and so tests and compares like one. Following a null reference with `->` or `*` throws,
/// which ends the current hook with a log entry instead of ending the program.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : m_Object(object), m_Id(object ? object->id() : ObjectId{}) {}
    Ref(T& object) : Ref(&object) {}
    template <class U>
    requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>) Ref(const Ref<U>& other)
        : m_Object(other.Get()), m_Id(other.id()) {}
    /// A reference to an interface, which lives as long as the object that implements it.
    Ref(T* part, const Object& whole) : m_Object(part), m_Id(whole.id()) {}

    T* Get() const { return Object::Exists(m_Id) ? m_Object : nullptr; }
    operator T*() const { return Get(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!Object::Exists(m_Id)) ThrowNullRef(typeid(T*));
        return *m_Object;
    }

    /// Stays the same after the object has gone.
    ObjectId id() const { return m_Id; }

private:
    T* m_Object = nullptr;
    ObjectId m_Id;
};

}  // namespace Engine
