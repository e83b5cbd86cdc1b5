/*
 * Moves guides from a waiting list to a tracking list and records their progress.
 * `StartGuideTrack` fills the waiting list with the unfinished rows, and `ReCheckUnTrackGuide`
 * releases those whose required guide is finished, both then and after every `FinishGuide`.
 * Finished guides and reached key frames are kept under separate keys in the record store, and
 * each change is saved at once. The factories are filled when the singleton is set up, before any
 * guide here reads its cells.
 */
#include "ui/tutorial/guides/guide_mgr.h"

#include <algorithm>
#include <ranges>

#include "core/persistence/data_record.h"
#include "resources/tables/framework/guide_table.h"
#include "ui/tutorial/commands/button_commands.h"
#include "ui/tutorial/commands/flow_commands.h"
#include "ui/tutorial/commands/guide_hand_command.h"
#include "ui/tutorial/commands/highlight_ui_command.h"
#include "ui/tutorial/commands/mono_func_call.h"
#include "ui/tutorial/config/ui_node_finder.h"
#include "ui/tutorial/triggers/triggers.h"

namespace Dorvi {

void GuideMgr::OnSingletonInit() {
    InitGuideCommandFactory();
    InitGuideTriggerFactory();
    InitRuntimeParamFactory();
}

void GuideMgr::InitGuideCommandFactory() {
    RegisterGuideCommand<ButtonHackCommand, DelayCommand, HighlightUICommand, GuideHandCommand, PlayAudioCommand,
                         EventPauseCommand, MonoFuncCall, OpenPanelCommand, ButtonCommand>();
}

void GuideMgr::InitGuideTriggerFactory() {
    RegisterGuideTrigger<TopPanelTrigger, UINodeVisibleTrigger, EventTrigger, EmptyTrigger>();
}

void GuideMgr::InitRuntimeParamFactory() {
    // `MonoFuncCall` is also registered as a command; the two factories are separate, so the same
    // name can stand in both.
    RegisterRuntimeParam<UINodeFinder, MonoFuncCall>();
}

void GuideMgr::StartGuideTrack() {
    if (std::exchange(m_HasStarted, true)) return;
    for (const TDGuide* row : TDGuideTable::dataList()) {
        if (!IsGuideFinish(row->id)) m_UnTrackingGuide.push_back(row);
    }
    ReCheckUnTrackGuide();
}

void GuideMgr::FinishGuide(const Guide& guide) {
    SaveFinishGuideID(guide.guideID());
    ReCheckUnTrackGuide();
}

void GuideMgr::ReCheckUnTrackGuide() {
    // A guide that is skipped releases others in its turn.
    for (auto rows = TakeReleasedRows(); !rows.empty(); rows = TakeReleasedRows()) {
        for (const TDGuide* row : rows) AddTrackingGuide(*row);
    }
}

// The partition moves the waiting rows to the front and gives the released tail, both in table
// order. For rows 1, 2 and 3, where 2 requires the unfinished 1, the list keeps 2 and the result
// is 3, 1.
std::vector<const TDGuide*> GuideMgr::TakeReleasedRows() {
    const auto released = std::ranges::stable_partition(m_UnTrackingGuide, [](const TDGuide* row) {
        // A required id of zero or less means that the guide waits for nothing.
        return row->requireGuideId > 0 && !IsGuideFinish(row->requireGuideId);
    });
    // Copied before the erase, which invalidates the range.
    std::vector<const TDGuide*> rows(released.begin(), released.end());
    m_UnTrackingGuide.erase(released.begin(), released.end());
    std::ranges::reverse(rows);
    return rows;
}

void GuideMgr::AddTrackingGuide(const TDGuide& row) {
    // Listed before it starts, because starting can finish the guide and re-enter this method. The
    // reference survives growth of the list, as the guide itself lives on the heap.
    Guide& guide = *m_TrackingGuideList.emplace_back(std::make_unique<Guide>(row));
    // Only recorded here; the loop in `ReCheckUnTrackGuide` then finds the guides that this
    // releases.
    if (!guide.StartTrack()) SaveFinishGuideID(row.id);
}

bool GuideMgr::IsGuideFinish(int guideID) {
    return DataRecord::S()->GetBool(GetGuideKey(guideID));
}

int GuideMgr::GetGuideLastStep(int guideID) {
    if (const int keyStep = DataRecord::S()->GetInt(GetLastKeyStepKey(guideID)); keyStep > 0) return keyStep;
    const TDGuideStep* first = TDGuideStepTable::GetGuideFirstStep(guideID);
    // One below the first id, so that no step counts as done: if the first is 101, this gives 100
    // and 101 is still pending.
    return first ? first->id - 1 : -1;
}

void GuideMgr::FinishStep(const GuideStep& step) {
    const int guideID = step.guide().guideID();
    const std::string key = GetLastKeyStepKey(guideID);
    const int recorded = DataRecord::S()->GetInt(key);
    int reached = recorded;
    // Progress is kept by key frame, not by step. With key frames 11 and 13, finishing 12 records
    // 11, so after a restart the guide resumes at 12.
    for (const TDGuideStep* row : TDGuideStepTable::GetDataAsGuideID(guideID)) {
        if (row->keyFrame && row->id <= step.stepID()) reached = std::max(reached, row->id);
    }
    // Avoids a save when no new key frame was reached.
    if (reached == recorded) return;
    DataRecord::S()->SetInt(key, reached);
    DataRecord::S()->Save();
}

void GuideMgr::SaveFinishGuideID(int guideID) {
    DataRecord::S()->SetBool(GetGuideKey(guideID), true);
    DataRecord::S()->Save();
}

std::string GuideMgr::GetGuideKey(int guideID) {
    return fmt::format("guide_{0}", guideID);
}

std::string GuideMgr::GetLastKeyStepKey(int guideID) {
    return fmt::format("guidekey_{0}", guideID);
}

}  // namespace Dorvi
