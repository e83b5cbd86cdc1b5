#include "engine/base/object.h"

#include <vector>

namespace Engine {
namespace {

struct SlotTable {
    std::vector<uint32_t> generations{0};
    std::vector<uint32_t> freeSlots;
};

SlotTable& Slots() {
    // Never freed: objects with static storage retire in no particular order.
    static auto* table = new SlotTable;
    return *table;
}

}  // namespace

ObjectId Object::TakeSlot() const {
    SlotTable& table = Slots();
    if (table.freeSlots.empty()) {
        table.generations.push_back(1);
        s_Generations = table.generations.data();
        // Room for every slot, so that retiring never allocates.
        table.freeSlots.reserve(table.generations.capacity());
        table.freeSlots.push_back(static_cast<uint32_t>(table.generations.size() - 1));
    }
    const uint32_t slot = table.freeSlots.back();
    table.freeSlots.pop_back();
    m_Id = {slot, table.generations[slot]};
    return m_Id;
}

void Object::Retire() noexcept {
    if (!m_Id) return;
    SlotTable& table = Slots();
    ++table.generations[m_Id.slot];
    table.freeSlots.push_back(m_Id.slot);
    m_Id = {};
}

}  // namespace Engine
