#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Dorvi {

/// A list of assets with different names, which is indexed when it is first searched.
template <class T>
class AssetSet {
public:
    using List = std::vector<std::shared_ptr<T>>;

    const List& list() const { return m_List; }
    /// For changing the list as a whole.
    List& Edit() {
        m_Map.clear();
        return m_List;
    }

    /// Null, and a name that the set has already, are skipped.
    void Add(std::shared_ptr<T> asset) {
        if (!asset || Find(asset->name())) return;
        m_Map.emplace(asset->name(), asset);
        m_List.push_back(std::move(asset));
    }

    /// Null when there is none of exactly that name.
    std::shared_ptr<T> Find(std::string_view name) const {
        if (m_Map.empty()) BuildMap();
        const auto found = m_Map.find(name);
        return found == m_Map.end() ? nullptr : found->second;
    }

    /// `Find` does this when it has to.
    void BuildMap() const {
        m_Map.clear();
        for (const std::shared_ptr<T>& asset : m_List) {
            if (asset) m_Map[asset->name()] = asset;
        }
    }

private:
    List m_List;
    mutable std::map<std::string, std::shared_ptr<T>, std::less<>> m_Map;
};

}  // namespace Dorvi
