/*
 * Keeps a first value and a naming function under each enumeration's dotted type name, and
 * resolves a member by trying values in turn until its name matches.
 */
#include "ui/tutorial/config/enum_registry.h"

#include "core/base/log.h"
#include "platform/type_name.h"

namespace Dorvi {

void EnumRegistry::Add(const std::type_info& type, int first, NameOf nameOf) {
    s_Entries[Platform::DottedTypeName(type)] = {first, nameOf};
}

int EnumRegistry::Resolve(const std::string& typeName, const std::string& memberName) {
    if (const auto found = s_Entries.find(typeName); found != s_Entries.end() && !memberName.empty()) {
        const auto [first, nameOf] = found->second;
        // With a first value of -1, the values -1 to 62 are tried.
        for (int value = first; value < first + kMaxMembers; ++value) {
            if (nameOf(value) == memberName) return value;
        }
    }
    Log::e("No enumeration \"{0}\" with a member \"{1}\" is registered", typeName, memberName);
    return -1;
}

}  // namespace Dorvi
