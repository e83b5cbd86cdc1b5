#pragma once

#include <string>
#include <string_view>
#include <typeinfo>

#include "core/base/enum_name.h"
#include "engine/base/math.h"

namespace Dorvi::CustomExtensions {

/// Removes leading characters while they equal `item`. An `item` of several characters matches nothing.
std::string TrimHeadChar(std::string_view str, std::string_view item);

/// Reads "RRGGBB", or with `alpha` "RRGGBBAA", after an optional "#". Throws `Platform::FormatError` for less.
Engine::Color HexToColor(std::string_view hex, bool alpha = false);

[[noreturn]] void ThrowNoMember(const std::type_info& enumeration, std::string_view name);

/// The member of exactly this name among the enumeration's first `Count` values. Throws `std::invalid_argument`
/// when there is none.
template <class T, int Count = 40>
T GetStringEnum(std::string_view val) {
    for (int offset = 0; offset < Count && !val.empty(); ++offset) {
        const auto member = static_cast<T>(FirstEnumValue(T{}) + offset);
        if (EnumName<Count>(member) == val) return member;
    }
    ThrowNoMember(typeid(T), val);
}

}  // namespace Dorvi::CustomExtensions
