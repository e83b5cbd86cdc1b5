/*
 * Maps dotted class names to functions that build an instance; registration fills the table and
 * creation looks a name up and calls what it finds.
 */
#include "core/util/class_registry.h"

#include <map>
#include <string>

#include "platform/console.h"
#include "platform/type_name.h"

namespace Dorvi {
namespace {

// The transparent comparison lets a `std::string_view` be looked up without building a string.
std::map<std::string, std::shared_ptr<Engine::Object> (*)(), std::less<>> s_Factories;

}  // namespace

std::shared_ptr<Engine::Object> ClassRegistry::Create(std::string_view className) {
    if (className.empty()) return nullptr;
    const auto found = s_Factories.find(className);
    if (found == s_Factories.end()) {
        Platform::Console::Error("Not Find Handler Class:" + std::string(className));
        return nullptr;
    }
    try {
        return found->second();
    } catch (const std::exception& exception) {
        Platform::Console::Error(exception.what());
        return nullptr;
    }
}

bool ClassRegistry::Contains(std::string_view className) {
    return s_Factories.contains(className);
}

void ClassRegistry::Register(const std::type_info& type, Factory factory) {
    // Registering a type again overwrites its entry and raises no error.
    s_Factories[Platform::DottedTypeName(type)] = factory;
}

}  // namespace Dorvi
