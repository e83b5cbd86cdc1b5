#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace Dorvi {

/// An enumeration or an integer: what may serve as the key of an event or a state.
template <class T>
concept IntKey = std::is_enum_v<T> || std::is_integral_v<T>;

namespace EnumSpelling {

/// Takes the member's name out of a function signature; empty where the compiler wrote a cast in its place.
std::string_view EnumeratorIn(std::string_view signature);

template <auto Member>
constexpr const char* Signature() {
    return __PRETTY_FUNCTION__;
}

template <class E, int First, int... Offsets>
constexpr auto Signatures(std::integer_sequence<int, Offsets...>) {
    return std::array{Signature<static_cast<E>(First + Offsets)>()...};
}

}  // namespace EnumSpelling

/// The first value of an enumeration. One that does not start at 0 declares an overload beside itself.
constexpr int FirstEnumValue(auto) {
    return 0;
}

/// The name of an enumeration's member, as the compiler spells it; empty for a value that has none or that is not
/// among the enumeration's first `Count`.
template <int Count = 40, class E>
requires std::is_enum_v<E> std::string_view EnumName(E value) {
    constexpr int kFirst = FirstEnumValue(E{});
    static constexpr auto kSignatures = EnumSpelling::Signatures<E, kFirst>(std::make_integer_sequence<int, Count>());
    const auto index = static_cast<size_t>(static_cast<long>(value) - kFirst);
    return index < kSignatures.size() ? EnumSpelling::EnumeratorIn(kSignatures[index]) : std::string_view();
}

/// A key as the log shows it: the member's name where it has one, else its digits.
template <IntKey K>
std::string KeyText(K key) {
    if constexpr (std::is_enum_v<K>) {
        if (const std::string_view name = EnumName(key); !name.empty()) return std::string(name);
    }
    return std::to_string(static_cast<int>(key));
}

}  // namespace Dorvi
