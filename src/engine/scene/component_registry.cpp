/*
 * Maps short class names to the factories that make the components, in one table shared by `Add`
 * and `Find`.
 */
#include "engine/scene/component_registry.h"

#include <map>
#include <stdexcept>

#include "platform/type_name.h"

namespace Engine {
namespace {

struct Entry {
    const std::type_info* type;
    ComponentFactory make;
};

std::map<std::string, Entry, std::less<>>& Entries() {
    static std::map<std::string, Entry, std::less<>> entries;
    return entries;
}

}  // namespace

ComponentFactory ComponentRegistry::Find(std::string_view className) {
    const auto found = Entries().find(className);
    return found == Entries().end() ? nullptr : found->second.make;
}

void ComponentRegistry::Add(const std::type_info& type, ComponentFactory make) {
    // `try_emplace` keeps an entry that is already there, so comparing its type with the new one
    // tells a harmless repeat from a clash of names.
    const auto& [name, entry] = *Entries().try_emplace(Platform::ShortTypeName(type), Entry{&type, make}).first;
    if (*entry.type != type) throw std::logic_error("Two component classes are named " + name);
}

}  // namespace Engine
