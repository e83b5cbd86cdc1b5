#pragma once

#include <map>
#include <memory>
#include <vector>

#include "core/persistence/data_dirty_handler.h"

namespace Platform {
class JsonFields;
}

namespace Dorvi {

/// How many of one item there are. The count has no bounds.
class ItemPair final : public DataDirtyHandler {
public:
    int GetItemID() const { return m_ItemID; }
    void SetItemID(int id);
    int GetItemCount() const { return m_Count; }
    void SetItemCount(int count);
    void AddItemCount(int count) { SetItemCount(m_Count + count); }
    bool GetIsEmpty() const { return m_Count <= 0; }

    void MapJson(Platform::JsonFields& fields);

private:
    int m_ItemID = 0;
    int m_Count = 0;
};

/// The counts of items by id, as a part of a save record. Give it its recorder before the first use.
class ItemPairHandler final : public DataDirtyHandler {
public:
    const std::map<int, ItemPair*>& GetItemMap();
    /// Null for an id without a pair.
    ItemPair* GetItemPair(int itemID);
    int GetItemCount(int itemID);

    /// A new pair with a count of 0, unless the id has one.
    ItemPair& AddItemPair(int itemID);
    void AddItemCount(int itemID, int count) { AddItemPair(itemID).AddItemCount(count); }

    void MapJson(Platform::JsonFields& fields);

private:
    std::vector<std::unique_ptr<ItemPair>> m_Pairs;
    /// Empty until it is first asked for.
    std::map<int, ItemPair*> m_ItemMap;
};

}  // namespace Dorvi
