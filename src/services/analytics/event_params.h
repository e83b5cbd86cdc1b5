#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/engine_names.h"
#include "engine/base/value.h"

namespace Dorvi {

/// The parameters of an analytics event by name, in the order in which they were put in.
template <class V>
class EventParams {
public:
    struct Entry {
        Entry(std::string_view name, V given) : key(name), value(std::move(given)) {}

        std::string key;
        V value;
    };

    EventParams() = default;
    EventParams(std::initializer_list<Entry> entries) : m_Entries(entries) {}

    /// Adds the parameter or replaces its value.
    void Set(std::string_view key, V value) {
        const auto found = std::ranges::find(m_Entries, key, &Entry::key);
        if (found == m_Entries.end()) {
            m_Entries.emplace_back(key, std::move(value));
        } else {
            found->value = std::move(value);
        }
    }

    bool empty() const { return m_Entries.empty(); }
    auto begin() const { return m_Entries.begin(); }
    auto end() const { return m_Entries.end(); }

private:
    std::vector<Entry> m_Entries;
};

/// Name the kind at the call: `CustomEventDic("w_shop", TextMap{{"item", name}})`.
using TextMap = EventParams<std::string>;
using ValueMap = EventParams<Value>;

}  // namespace Dorvi
