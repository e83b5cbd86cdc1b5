/*
 * Matches a lowercased name against single letters, then a table of words, then F1 to F12.
 */
#include "engine/input/key.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <utility>

namespace Engine {

std::optional<Key> ParseKey(std::string_view name) {
    using enum Key;
    static constexpr std::pair<std::string_view, Key> kNamed[] = {
        {"escape", Escape}, {"esc", Escape}, {"back", Escape}, {"enter", Enter}, {"return", Enter},
        {"delete", Delete}, {"tab", Tab},    {"space", Space}, {"left", Left},   {"right", Right},
        {"up", Up},         {"down", Down},  {"home", Home},   {"end", End},     {"backspace", Backspace},
    };
    // Counts on `A` to `Z` and `F1` to `F12` standing in unbroken order in `Key`: "c" is two steps
    // after `A`.
    const auto after = [](Key first, int steps) { return static_cast<Key>(static_cast<int>(first) + steps); };

    std::string lower(name);
    // `std::tolower` is undefined for most negative values, hence the `unsigned char`.
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
    if (lower.size() == 1 && lower[0] >= 'a' && lower[0] <= 'z') return after(A, lower[0] - 'a');
    for (const auto& [known, key] : kNamed) {
        if (lower == known) return key;
    }
    // "f5" matches at i = 4, while "f0" and "f13" match nothing and end in `nullopt`.
    for (int i = 0; after(F1, i) <= F12; ++i) {
        if (lower == "f" + std::to_string(i + 1)) return after(F1, i);
    }
    return std::nullopt;
}

}  // namespace Engine
