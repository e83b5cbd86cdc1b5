#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace Engine {

/// The component classes that templates may name. Each floor fills it from one explicit function, since static
/// registrars would be dropped from a static library.
class ComponentRegistry {
public:
    /// Registers each class under its own name without the namespace. Registering a class again is harmless; two
    /// classes of one name throw.
    template <class... T>
    static void Add() {
        (Add(typeid(T), &MakeComponent<T>), ...);
    }

    /// Null for an unknown name.
    static ComponentFactory Find(std::string_view className);

private:
    static void Add(const std::type_info& type, ComponentFactory make);
};

}  // namespace Engine
