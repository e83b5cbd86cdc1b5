#pragma once

#include <map>
#include <string>
#include <typeinfo>

#include "core/base/enum_name.h"

namespace Dorvi {

/// The enumerations whose members a tutorial's tables may name, by their full name with dots: "Dorvi.EngineUI". Each
/// floor adds its own at boot.
class EnumRegistry {
public:
    template <class... E>
    static void Add() {
        (Add(typeid(E), FirstEnumValue(E{}), [](int value) { return EnumName<kMaxMembers>(static_cast<E>(value)); }),
         ...);
    }

    /// -1, with an error in the log, when there is no such enumeration or member.
    static int Resolve(const std::string& typeName, const std::string& memberName);

private:
    using NameOf = std::string_view (*)(int value);

    /// How far from its first value an enumeration is searched.
    static constexpr int kMaxMembers = 64;

    struct Entry {
        int first;
        NameOf nameOf;
    };

    static void Add(const std::type_info& type, int first, NameOf nameOf);

    static inline std::map<std::string, Entry> s_Entries;
};

}  // namespace Dorvi
