// Closing, the cascade to dependants, and the cache.

#include <algorithm>

#include "ui/panels/manager/panel_info.h"
#include "ui/panels/registry/ui_data_table.h"

namespace Dorvi {

void UIMgr::ClosePanel(AbstractPanel* panel) {
    if (!panel) return;
    if (const Record record = FindRecord(panel->panelID())) {
        // An id of 0 or less belongs to no record, so the node is destroyed directly.
        ClosePanelInfo(record);
    } else if (panel->panelID() <= 0) {
        // A panel that has an id but no record is closed already.
        Log::e("Not Find PanelInfo For Panel:{0}", panel->node().name());
        panel->node().Destroy();
    }
}

void UIMgr::ClosePanelAsUIID(UIKey uiID) {
    for (const Record& record : ActiveRecordsTopFirst()) {
        // Closing one panel can close others in this walk through the cascade, so each is looked
        // up again before its turn.
        if (record->uiID() == uiID.value && IsActive(*record)) ClosePanelInfo(record);
    }
}

// Takes one master away from the active panels of this kind. Those that still have another master
// stay open.
void UIMgr::CloseDependPanel(int master, UIKey uiID) {
    for (const Record& record : m_ActivePanelInfoList) {
        if (record->uiID() == uiID.value) record->RemoveMaster(master);
    }
    CloseOrphans();
    SetPanelSortingOrderDirty();
}

void UIMgr::CloseParentPanel(AbstractPanel* panel, bool allParent) {
    Record record = panel ? FindRecord(panel->panelID()) : nullptr;
    if (!record) return;

    std::vector<Record> passed{record};
    do {
        const Record master = FindRecord(record->currentMaster());
        // A panel opened on its own is its own master, which ends the climb. If A opened B and B
        // opened C, a call for C closes B, or A with allParent. Without any master, the panel
        // itself is closed.
        if (!master || std::ranges::count(passed, master) > 0) break;
        record = passed.emplace_back(master);
    } while (allParent);
    ClosePanel(record->abstractPanel());
}

void UIMgr::DestroyAllPanel(const PanelCloseFilter& filter) {
    for (const Record& record : ActiveRecordsTopFirst()) {
        if (!IsActive(*record) || (!filter.empty() && !filter(record->panelID(), record->uiID()))) continue;
        // Leaves the list before its hooks run, so that a lookup by id already finds it closed.
        RemoveRecord(record);
        m_UIRoot->ReleasePanelSortingOrder(record->sortIndex());
        record->ClosePanel();
        record->Release();
    }
    // The filter does not apply to cached panels: all of them go.
    DestroyCachedPanels([](const PanelInfo&) { return true; });
}

void UIMgr::OnPanelForceDestroy(AbstractPanel* panel) {
    if (const Record record = panel ? FindRecord(panel->panelID()) : nullptr) Forget(record);
}

// Calls add up, so each one needs its own UnShortCachePanel.
void UIMgr::ShortCachePanel(UIKey uiID) {
    if (UIData* data = UIDataTable::Get(uiID)) data->SetShortCacheCount(data->shortCacheCount() + 1);
}

void UIMgr::UnShortCachePanel(UIKey uiID, bool clean) {
    UIData* data = UIDataTable::Get(uiID);
    if (!data) return;
    data->SetShortCacheCount(data->shortCacheCount() - 1);
    if (clean && data->cacheCount() <= 0) {
        // The predicate is a plain function pointer and cannot capture uiID, so this sweeps out
        // cached panels of every kind whose count is down to 0.
        DestroyCachedPanels([](const PanelInfo& record) { return record.data().cacheCount() <= 0; });
    }
}

void UIMgr::ClosePanelInfo(const Record& record) {
    const int sortIndex = record->sortIndex();
    SetPanelSortingOrderDirty();
    // A close only withdraws the panel's hold on itself. If another panel also opened it as a
    // dependant, it stays open until that master goes too.
    record->RemoveMaster(record->panelID());
    if (record->hasMaster()) return;

    // Decided before RemoveRecord, because the count must include this record.
    const bool isCached = ShouldCache(*record);
    RemoveRecord(record);
    m_UIRoot->ReleasePanelSortingOrder(sortIndex);
    // Cached before the close hooks run, so that a hook which opens the same kind again gets this
    // record back.
    if (isCached) m_CachedPanelList.push_back(record);
    record->ClosePanel();
    if (!isCached) {
        record->Release();
    } else if (!IsActive(*record)) {
        // Unless its close hook has opened it again.
        record->SetActive(false, false);
    }
    CheckNeedClosePanel(record->panelID());
}

bool UIMgr::ShouldCache(const PanelInfo& record) const {
    const auto instances = std::ranges::count(m_ActivePanelInfoList, record.uiID(), &PanelInfo::uiID) +
                           std::ranges::count(m_CachedPanelList, record.uiID(), &PanelInfo::uiID);
    // With a cache count of 1 and two open, the first to close sees 2 > 1 and is released; the
    // second sees 1 and is kept. A count of 0 keeps none.
    return record.isReady() && instances <= record.data().cacheCount();
}

void UIMgr::RemoveRecord(const Record& record) {
    std::erase(m_ActivePanelInfoList, record);
    m_IsPanelInfoListChange = true;
}

// Drops a record whose node is lost or going, without the ClosePanel step, but still closes its
// dependants.
void UIMgr::Forget(const Record& record) {
    RemoveRecord(record);
    record->Release();
    CheckNeedClosePanel(record->panelID());
}

void UIMgr::ForgetLostPanels() {
    DestroyCachedPanels([](const PanelInfo& record) { return record.isLost(); });
    for (const Record& record : ActiveRecords()) {
        if (record->isLost() && IsActive(*record)) Forget(record);
    }
}

void UIMgr::RemoveMaster(int master) {
    for (const Record& record : ActiveRecordsTopFirst()) {
        // The master itself is here only when it has opened again while it closed.
        if (record->panelID() != master) record->RemoveMaster(master);
    }
}

void UIMgr::CheckNeedClosePanel(int panelID) {
    RemoveMaster(panelID);
    // This recurses through ClosePanelInfo: when A closes, its dependant B loses its last master
    // and closes, and then so does C, which hung on B.
    CloseOrphans();
}

void UIMgr::CloseOrphans() {
    for (const Record& record : ActiveRecords()) {
        if (!record->hasMaster() && IsActive(*record)) ClosePanelInfo(record);
    }
}

void UIMgr::DestroyCachedPanels(bool (*isUnwanted)(const PanelInfo&)) {
    // Walks a copy, since the loop erases from the list. The copy also keeps the record alive
    // until Release is done.
    for (const Record& record : std::vector(m_CachedPanelList)) {
        if (!isUnwanted(*record)) continue;
        std::erase(m_CachedPanelList, record);
        record->Release();
    }
}

}  // namespace Dorvi
