/*
 * Owns the pairs in a vector, which is what gets stored, and finds them through a map of plain
 * pointers that GetItemMap builds from it on demand.
 */
#include "core/persistence/item_pair_handler.h"

#include "platform/json_record.h"

namespace Dorvi {

void ItemPair::SetItemID(int id) {
    m_ItemID = id;
    SetDataDirty();
}

void ItemPair::SetItemCount(int count) {
    m_Count = count;
    SetDataDirty();
}

void ItemPair::MapJson(Platform::JsonFields& fields) {
    fields("a", m_ItemID)("b", m_Count);
}

const std::map<int, ItemPair*>& ItemPairHandler::GetItemMap() {
    if (!m_ItemMap.empty()) return m_ItemMap;
    for (const std::unique_ptr<ItemPair>& pair : m_Pairs) {
        if (!pair) continue;
        // Pairs read from a file have no recorder yet; without one their changes would not mark
        // the record dirty.
        pair->SetDirtyRecorder(m_Recorder);
        m_ItemMap[pair->GetItemID()] = pair.get();
    }
    return m_ItemMap;
}

ItemPair* ItemPairHandler::GetItemPair(int itemID) {
    const auto found = GetItemMap().find(itemID);
    return found == m_ItemMap.end() ? nullptr : found->second;
}

int ItemPairHandler::GetItemCount(int itemID) {
    const ItemPair* pair = GetItemPair(itemID);
    return pair ? pair->GetItemCount() : 0;
}

ItemPair& ItemPairHandler::AddItemPair(int itemID) {
    if (ItemPair* existing = GetItemPair(itemID)) return *existing;
    ItemPair& pair = *m_Pairs.emplace_back(std::make_unique<ItemPair>());
    // Comes first, since SetItemID marks the record dirty through the recorder.
    pair.SetDirtyRecorder(m_Recorder);
    pair.SetItemID(itemID);
    m_ItemMap[itemID] = &pair;
    return pair;
}

void ItemPairHandler::MapJson(Platform::JsonFields& fields) {
    // The next lookup rebuilds the map, whose old pointers may not match the pairs read now.
    if (fields.isReading()) m_ItemMap.clear();
    fields("a", m_Pairs);
}

}  // namespace Dorvi
