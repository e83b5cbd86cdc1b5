/*
 * Limits how often a placement may show an ad by comparing real time with its last recorded show,
 * which placements of one group share in a static map.
 */
#include "ads/ad_placement.h"

#include "ads/ads_mgr.h"
#include "engine/scene/time.h"
#include "resources/tables/framework/ad_placement_table.h"

namespace Dorvi {

bool AdPlacement::IsTimeShowAble() const {
    // With an interval of 30 and a show recorded at 100, the placement is free again from 130; 0
    // or less sets no limit.
    return m_Data->timeInterval <= 0 || Time::realtimeSinceStartup() - lastShowTime() >= m_Data->timeInterval;
}

double AdPlacement::lastShowTime() const {
    const int group = m_Data->timeIntervalGroup;
    // The first look-up of a group creates its entry with 0, the same start value as a placement's
    // own time.
    return group < 0 ? m_RecordShowTime : m_TimeRecordMap[group];
}

void AdPlacement::RecordShowTime() {
    const int group = m_Data->timeIntervalGroup;
    (group < 0 ? m_RecordShowTime : m_TimeRecordMap[group]) = Time::realtimeSinceStartup();
}

void AdPlacement::CheckAdInterfaceValid() const {
    for (const std::string& name : {m_Data->adInterface0, m_Data->adInterface1}) {
        if (!name.empty() && !AdsMgr::S()->GetAdInterface(name)) {
            Log::e("Not Find AdInterface For AdPlacement:{0}", m_Data->id);
        }
    }
}

}  // namespace Dorvi
