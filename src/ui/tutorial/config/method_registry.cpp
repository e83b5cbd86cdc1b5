/*
 * Resolves a call in three lookups, the class, its component on the node and then the method, and
 * logs the first that fails and gives null.
 */
#include "ui/tutorial/config/method_registry.h"

#include <stdexcept>

#include "core/base/e_runner.h"
#include "core/base/log.h"

namespace Dorvi {

Node* MethodRegistry::Call(const Node& node, const std::string& className, const std::string& methodName, Texts texts) {
    const auto entry = s_Classes.find(className);
    if (entry == s_Classes.end()) {
        Log::e("Not Find Type Class:{0}", className);
        return nullptr;
    }
    Component* component = entry->second.find(node);
    if (!component) {
        Log::e("Not Find Componment:{0}", className);
        return nullptr;
    }
    const auto method = entry->second.methods.find(methodName);
    if (method == entry->second.methods.end()) {
        Log::e("Not Find Method Info:{0}", methodName);
        return nullptr;
    }
    // Assigned only when the method returns; if it throws, or `Invoke` rejects the argument count,
    // this stays null.
    Node* result = nullptr;
    ERunner::Run([&] { result = method->second(*component, texts); });
    return result;
}

// Reached when texts are left over or run out: a method of two texts given three, or one.
void MethodRegistry::ThrowArgumentCount() {
    throw std::invalid_argument("A tutorial calls a method with the wrong number of arguments");
}

}  // namespace Dorvi
