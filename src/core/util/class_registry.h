#pragma once

#include <concepts>
#include <memory>
#include <string_view>
#include <typeinfo>

#include "engine/base/object.h"

namespace Dorvi {

/// The classes that settings and tables may name, by their full name with dots: "Dorvi.FirebaseDataAdapter". Each
/// floor registers its own at boot. Main thread only.
class ClassRegistry {
public:
    template <std::derived_from<Engine::Object> T>
    static void Register() {
        Register(typeid(T), []() -> std::shared_ptr<Engine::Object> { return std::make_shared<T>(); });
    }

    static bool Contains(std::string_view className);

    /// Null for an empty name. An unknown name, or a constructor that throws, is logged and gives null.
    static std::shared_ptr<Engine::Object> Create(std::string_view className);

private:
    using Factory = std::shared_ptr<Engine::Object> (*)();

    static void Register(const std::type_info& type, Factory factory);
};

namespace CustomExtensions {

/// A new instance of a registered class; null when there is none or it is no `T`.
template <class T>
std::shared_ptr<T> CreateHandler(std::string_view className) {
    return std::dynamic_pointer_cast<T>(ClassRegistry::Create(className));
}

}  // namespace CustomExtensions
}  // namespace Dorvi
