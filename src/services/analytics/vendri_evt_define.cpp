/*
 * Keeps an interval and a running count for each action type in static maps that all callers
 * share. The interval has to be set first; counts are then added until they reach it, which tells
 * the caller to act.
 */
#include "services/analytics/vendri_evt_define.h"

#include "core/base/log.h"

namespace Dorvi {

void VendriEvtDefine::SetPlayerActionInterval(const std::string& type, int interval, bool cleanCount) {
    const bool isNew = m_PlayerActionEvtIntervals.insert_or_assign(type, interval).second;
    if (!isNew) Log::w("same type has been set already, will update the interval: {0}", type);
    // Without `cleanCount` the progress so far is kept and measured against the new interval.
    if (cleanCount) m_PlayerActionCounts[type] = 0;
}

bool VendriEvtDefine::AddPlayerActionCount(const std::string& type, int count) {
    if (!HasInterval(type)) return false;
    int& counted = m_PlayerActionCounts[type];
    counted += count;
    if (counted < m_PlayerActionEvtIntervals[type]) return false;
    // Any surplus is dropped: with an interval of 5, a count of 4 plus 3 returns true and restarts
    // at 0, not 2.
    counted = 0;
    return true;
}

int VendriEvtDefine::GetActionIntervalFromType(const std::string& type) {
    return HasInterval(type) ? m_PlayerActionEvtIntervals[type] : 0;
}

bool VendriEvtDefine::HasInterval(const std::string& type) {
    if (m_PlayerActionEvtIntervals.contains(type)) return true;
    Log::e("call VendriEvt_SetPlayerAction() to set interval first! error type: {0}", type);
    return false;
}

}  // namespace Dorvi
