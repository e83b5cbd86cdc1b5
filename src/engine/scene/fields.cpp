/*
 * Finds copies by their original, fields by name and list elements by the text of their index, for
 * reading, copying and animating bound fields.
 */
#include "engine/scene/fields.h"

#include <algorithm>
#include <charconv>

namespace Engine {

void Remap::Seal() {
    // `std::less` orders pointers to unrelated objects consistently, which a plain `<` does not
    // promise. The lookup must use the same order.
    std::sort(m_Pairs.begin(), m_Pairs.end(),
              [](const auto& a, const auto& b) { return std::less()(a.first, b.first); });
}

Object* Remap::operator()(Object* original) const {
    const auto found =
        std::lower_bound(m_Pairs.begin(), m_Pairs.end(), original,
                         [](const auto& pair, const Object* key) { return std::less()(pair.first, key); });
    // The search may stop at the next greater pointer, hence the comparison. Null is in no pair,
    // so an empty reference stays empty.
    return found != m_Pairs.end() && found->first == original ? found->second : original;
}

Field Fields::Find(std::string_view name) const {
    const auto found = std::ranges::find(m_Fields, name, &Field::name);
    return found == m_Fields.end() ? Field() : *found;
}

void Fields::CopyFrom(const Fields& other, const Remap& remap) const {
    // Fields are paired by position, not by name; `at` throws if the other list is shorter.
    for (size_t i = 0; i < m_Fields.size(); ++i) m_Fields[i].CopyFrom(other.m_Fields.at(i), remap);
}

Fields& Fields::Add(const Field& field) {
    constexpr size_t kUsualCount = 16;
    if (m_Fields.empty()) m_Fields.reserve(kUsualCount);
    m_Fields.push_back(field);
    return *this;
}

std::optional<size_t> Detail::ParseIndex(std::string_view key, size_t size) {
    size_t index = 0;
    const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), index);
    // The whole key must be a number: "2x" stops early and an empty key is an error. Index 3 is
    // refused for a list of three.
    if (error != std::errc() || end != key.data() + key.size() || index >= size) return std::nullopt;
    return index;
}

}  // namespace Engine
