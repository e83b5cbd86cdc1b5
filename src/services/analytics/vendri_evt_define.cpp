#include "services/analytics/vendri_evt_define.h"

#include "core/base/log.h"

namespace Dorvi {

std::map<std::string, VendriEvtDefine::Counter, std::less<>> VendriEvtDefine::s_PlayerActions;

void VendriEvtDefine::SetPlayerActionInterval(std::string_view type, int interval, bool cleanCount) {
    const auto [entry, isNew] = s_PlayerActions.try_emplace(std::string(type));
    if (!isNew) Log::w("same type has been set already, will update the interval: {0}", type);
    entry->second.interval = interval;
    if (cleanCount) entry->second.count = 0;
}

bool VendriEvtDefine::AddPlayerActionCount(std::string_view type, int count) {
    Counter* counter = Find(type);
    if (!counter) return false;
    counter->count += count;
    if (counter->count < counter->interval) return false;
    counter->count = 0;
    return true;
}

int VendriEvtDefine::GetActionIntervalFromType(std::string_view type) {
    const Counter* counter = Find(type);
    return counter ? counter->interval : 0;
}

VendriEvtDefine::Counter* VendriEvtDefine::Find(std::string_view type) {
    if (const auto found = s_PlayerActions.find(type); found != s_PlayerActions.end()) return &found->second;
    Log::e("call VendriEvt_SetPlayerAction() to set interval first! error type: {0}", type);
    return nullptr;
}

}  // namespace Dorvi
