#pragma once

#include <algorithm>

namespace Platform {

/// The first record whose member equals the key, or null: `FindBy(tasks, &Task::id, "daily")`.
template <class Records, class Member, class Key>
auto* FindBy(Records& records, Member member, const Key& key) {
    const auto found = std::ranges::find(records, key, member);
    return found == records.end() ? nullptr : &*found;
}

}  // namespace Platform
