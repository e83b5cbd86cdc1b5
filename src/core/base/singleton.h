#pragma once

#include <atomic>
#include <mutex>
#include <utility>

#include "core/engine_names.h"
#include "engine/base/object.h"

namespace Dorvi {

class ISingleton {
public:
    virtual ~ISingleton() = default;

    /// Once, right after the instance is made. `S()` already gives it.
    virtual void OnSingletonInit() {}
};

/// The base of a manager that needs no place in the scene. `T` has a public constructor without arguments.
///
/// The instance is made on first use, by any thread, and is never freed, so that it can be reached safely while the
/// process ends.
template <class T>
class TSingleton : public Object, public ISingleton {
public:
    static T* S() {
        if (T* instance = s_Initialised.load(std::memory_order_acquire)) return instance;
        const std::lock_guard lock(s_lock);
        return m_Instance ? m_Instance : Make();
    }

    /// Frees the instance and makes a fresh one. Nothing may be using the old one.
    static T* ResetInstance() {
        const std::lock_guard lock(s_lock);
        s_Initialised = nullptr;
        delete std::exchange(m_Instance, nullptr);
        return Make();
    }

private:
    static T* Make() {
        m_Instance = new T;
        static_cast<ISingleton*>(m_Instance)->OnSingletonInit();
        s_Initialised.store(m_Instance, std::memory_order_release);
        return m_Instance;
    }

    static inline T* m_Instance = nullptr;
    /// Set only after `OnSingletonInit`, so that other threads wait for it at the lock.
    static inline std::atomic<T*> s_Initialised = nullptr;
    static inline std::recursive_mutex s_lock;
};

}  // namespace Dorvi
