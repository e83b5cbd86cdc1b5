// The re-sort, which orders, shows, hides and opens the panels, and the back key, which follows their order.

#include <algorithm>

#include "ui/input/key_code_tracker.h"
#include "ui/panels/manager/panel_info.h"

namespace Dorvi {
namespace {

/// Hooks that never stop opening panels get this many rounds at a time, so that the frame still ends.
constexpr int kMaxSortRounds = 64;

}  // namespace

void UIMgr::SetPanelVisible(AbstractPanel* panel, bool visible) {
    if (const Record record = panel ? FindRecord(panel->panelID()) : nullptr) record->SetCustomVisibleFlag(visible);
}

// Reaches every instance of the panel, including those still loading, which get the flag on
// arrival.
void UIMgr::SetPanelVisible(UIKey uiID, bool visible) {
    for (const Record& record : m_ActivePanelInfoList) {
        if (record->uiID() == uiID.value) record->SetCustomVisibleFlag(visible);
    }
}

void UIMgr::SetTopPanelHideMask(PanelHideMask mask) {
    if (std::exchange(m_TopPanelHideMask, mask) != mask) SetPanelSortingOrderDirty();
}

void UIMgr::SetPanelStateDirtyByPanelId(int panelID) {
    if (const Record record = FindRecord(panelID)) record->SetStateDirty();
}

// Each interrupted round is followed by a new one, and the event goes out once, after a round that
// ran to its end. If the limit is reached first, the request stays set for the next call.
void UIMgr::ReSortIfDue() {
    for (int round = 0; round < kMaxSortRounds && isReSortDue(); ++round) {
        if (ReSortPanel()) {
            EventSystem::S()->Send(EngineEventID::OnPanelUpdate);
            return;
        }
    }
}

bool UIMgr::ReSortPanel() {
    ForgetLostPanels();
    // Cleared before the work, so that requests made by hooks during this pass are noticed below.
    m_PanelSortingOrderDirty = false;
    m_IsPanelInfoListChange = false;
    // Being stable, the sort leaves panels with equal indices in their previous order.
    std::ranges::stable_sort(m_ActivePanelInfoList, {}, &PanelInfo::sortIndex);
    AssignSortingOrders();
    ApplyHideMasks();
    for (const Record& record : ActiveRecords()) {
        if (IsActive(*record)) record->OpenPanel();
        // A hook has changed the list or the order, so the pass starts over. Panels already opened
        // are not opened twice, as their current master matches the next one.
        if (isReSortDue()) return false;
    }
    return true;
}

void UIMgr::AssignSortingOrders() {
    int siblingIndex = 0;
    int sortingOrder = 0;
    for (AbstractPanel* panel : activePanels()) {
        panel->SetSiblingIndexAndSortingOrder(siblingIndex++, sortingOrder);
        // Each panel starts where the one before ended: if the first gets 0 and reports a maximum
        // of 30, the second gets 30.
        sortingOrder = panel->maxSortingOrder();
    }
}

// Walks from the top down and gathers what the panels above impose. With `UnInteractive` on the
// first and `Hide` on the second, the first stays interactive, the second is only visible and the
// third is hidden.
void UIMgr::ApplyHideMasks() {
    bool isHidden = false;
    bool isFrozen = false;
    const auto add = [&](PanelHideMask mask) {
        isHidden = isHidden || CheckBit(mask, PanelHideMask::Hide);
        isFrozen = isFrozen || isHidden || CheckBit(mask, PanelHideMask::UnInteractive);
    };

    add(m_TopPanelHideMask);
    for (const Record& record : ActiveRecordsTopFirst()) {
        if (!IsActive(*record)) continue;
        if (record->sortIndex() < 0) {
            record->SetActive(false, false);
        } else {
            record->SetActive(!isHidden, !isFrozen);
            // Added after the panel's own state is set, so a mask affects only those below.
            add(record->hideMask());
        }
    }
}

void UIMgr::OnBackKeyDown(int, const Args& args) {
    auto* info = !args.empty() && args[0].Is<KeyCodeEventInfo*>() ? args[0].As<KeyCodeEventInfo*>() : nullptr;
    if (!info) return;
    for (const Record& record : ActiveRecordsTopFirst()) {
        if (!IsActive(*record) || !record->isReady()) continue;
        const BackKeyCodeResult answer = record->abstractPanel()->OnBackKeyDown();
        // The two bits are independent: `PROCESS` alone marks the key as handled but still asks
        // lower panels, and `BLOCK` alone ends the walk without marking it.
        if (CheckBit(answer, BackKeyCodeResult::PROCESS)) info->Process();
        if (CheckBit(answer, BackKeyCodeResult::BLOCK)) return;
    }
}

}  // namespace Dorvi
