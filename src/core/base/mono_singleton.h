#pragma once

#include <string_view>
#include <typeinfo>

#include "core/base/singleton.h"
#include "engine/scene/scene.h"

namespace Dorvi {

/// The path of the node that carries a behaviour singleton. A class that wants one declares, in public,
/// `static constexpr TMonoSingletonAttribute kSingleton{"[Tools]/Timer"};`.
class TMonoSingletonAttribute {
public:
    constexpr explicit TMonoSingletonAttribute(std::string_view path) : m_AbsolutePath(path) {}

    constexpr std::string_view AbsolutePath() const { return m_AbsolutePath; }

private:
    std::string_view m_AbsolutePath;
};

/// What all singletons that are components share. Main thread only.
class MonoSingleton : public Component {
public:
    /// Once this is set, no behaviour singleton is made any more.
    static bool isApplicationQuit() { return m_IsApplicationQuit; }
    static void SetIsApplicationQuit(bool quit) { m_IsApplicationQuit = quit; }

    /// The one `T`, which is a component and an `ISingleton`: the one already known, else an active one in the
    /// scene, else a new one on a persistent node. Null when there is none while the application quits.
    template <class T>
    static T* CreateMonoSingleton() {
        Ref<T>& instance = m_Instance<T>;
        if (instance || m_IsApplicationQuit) return instance;

        T* found = Scene::FindComponent<T>();
        if (!found) found = &AddComponentAt<T>(PathOf<T>(), true);
        // Its `OnCreate` may have asked for it already.
        if (!instance) {
            instance = found;
            static_cast<ISingleton*>(found)->OnSingletonInit();
        }
        return instance;
    }

    /// A new `T` on the node at `path`, which is built as far as it is missing. With an empty path the node is a
    /// new root named after the class.
    template <class T>
    static T& AddComponentAt(std::string_view path, bool dontDestroy) {
        return CarrierAt(path, typeid(T), dontDestroy).AddComponent<T>();
    }

private:
    template <class T>
    static constexpr std::string_view PathOf() {
        if constexpr (requires { T::kSingleton; }) return T::kSingleton.AbsolutePath();
        return {};
    }

    static Node& CarrierAt(std::string_view path, const std::type_info& type, bool dontDestroy);

    template <class T>
    static inline Ref<T> m_Instance;
    static inline bool m_IsApplicationQuit = false;
};

/// The base of a manager that needs frame hooks or routines. If its node is destroyed, the next use makes another.
template <class T>
class TMonoSingleton : public MonoSingleton, public ISingleton {
public:
    /// Null only while the application quits.
    static T* S() { return CreateMonoSingleton<T>(); }
};

}  // namespace Dorvi
