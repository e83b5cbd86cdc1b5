#pragma once

#include <functional>
#include <map>
#include <span>
#include <string>
#include <utility>

#include "core/engine_names.h"
#include "engine/scene/node.h"
#include "platform/type_name.h"

namespace Dorvi {

/// The methods of components that a tutorial's tables may call, by the class's full name with dots and the method's
/// plain name. A method takes nothing but texts. Each floor adds its own at boot.
class MethodRegistry {
public:
    using Texts = std::span<const std::string>;

    template <class T, class Method>
    static void Add(const std::string& name, Method method) {
        Class& entry = s_Classes[Platform::DottedTypeName(typeid(T))];
        entry.find = [](const Node& node) -> Component* { return node.GetComponent<T>(); };
        entry.methods[name] = [method](Component& component, Texts texts) {
            return Invoke(static_cast<T&>(component), method, texts);
        };
    }

    /// Calls the method on the node's component, and gives its result when that is a node. Every failure is logged.
    static Node* Call(const Node& node, const std::string& className, const std::string& methodName, Texts texts);

private:
    static constexpr size_t kMaxArguments = 8;

    struct Class {
        Component* (*find)(const Node&);
        std::map<std::string, std::function<Node*(Component&, Texts)>> methods;
    };

    /// Moves texts over to `taken` until the method accepts them.
    template <class T, class Method, class... Taken>
    static Node* Invoke(T& component, Method method, Texts rest, const Taken&... taken) {
        if constexpr (std::is_invocable_v<Method, T&, const Taken&...>) {
            if (!rest.empty()) ThrowArgumentCount();
            if constexpr (std::is_invocable_r_v<Node*, Method, T&, const Taken&...>) {
                return std::invoke(method, component, taken...);
            } else {
                std::invoke(method, component, taken...);
                return nullptr;
            }
        } else {
            static_assert(sizeof...(Taken) < kMaxArguments, "The method must take texts only");
            if (rest.empty()) ThrowArgumentCount();
            return Invoke(component, method, rest.subspan(1), taken..., rest.front());
        }
    }

    [[noreturn]] static void ThrowArgumentCount();

    static inline std::map<std::string, Class> s_Classes;
};

}  // namespace Dorvi
