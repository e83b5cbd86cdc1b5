/*
 * Lifts a target above a mask panel by giving it a canvas sorted one above the mask. The mask
 * reports its order through a listener, and a timer applies that order again and again. While the
 * target is hidden the mask is closed. Finishing removes the components that were added here and
 * gives a canvas that was already there its old order back.
 */
#include "ui/tutorial/commands/highlight_ui_command.h"

#include "core/threads/app_loop_mgr.h"
#include "core/time/timer.h"
#include "core/util/helper.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic_raycaster.h"
#include "ui/panels/ui_mgr.h"
#include "ui/tools/ui_tools.h"
#include "ui/tutorial/config/guide_config_param_process.h"

namespace Dorvi {
namespace {

/// How often the target is lifted again: sorting its panel puts it back among the panel's own canvases.
constexpr float kLiftSeconds = 0.1f;

/// Passes over what the step before has removed in this frame.
template <class T>
T* FindLasting(const Node& node) {
    for (const auto& component : node.components()) {
        if (auto* match = dynamic_cast<T*>(component.get()); match && !match->isDestroyed()) return match;
    }
    return nullptr;
}

}  // namespace

void HighlightUICommand::SetParam(const Args& pv) {
    if (pv.empty()) return Log::w("HighlightUICommand Init With Invalid Param.");
    TargetCommand::SetParam(pv);
    if (pv.size() > 1) m_NeedClose = Helper::String2Bool(GuideConfigParamProcess::TextAt(pv, 1));
}

void HighlightUICommand::OnStart() {
    const Ref<Node> target = FindTarget();
    if (!target) return;
    // The canvas is taken before the mask is opened, since the mask's order is applied to it as
    // soon as it is reported.
    TakeCanvas(*target);
    TakeRaycaster(*target);
    SetMaskOpen(true);
    Timer::S()->Post2Scale({whileRunning(), [this](int) { OnTimeReach(); }}, kLiftSeconds, -1);
    AppLoopMgr::S()->onUpdate.Add(whileRunning(), [this, target] { SetMaskOpen(UITools::IsShown(target)); });
}

void HighlightUICommand::OnFinish(bool forceClean) {
    // The panel is closed directly and not through SetMaskOpen, because it may have to stay open
    // while the state below is reset for the next start.
    if (m_NeedClose || forceClean) UIMgr::S()->ClosePanelAsUIID(EngineUI::HighlightMaskPanel);
    m_IsMaskOpen = false;
    m_PanelOrder.reset();

    // This is set only for a raycaster that was added here, so one that the target already had is
    // left in place.
    if (GraphicRaycaster* raycaster = std::exchange(m_GraphicRaycaster, nullptr)) raycaster->Destroy();
    Canvas* canvas = std::exchange(m_Canvas, nullptr);
    if (!canvas) return;
    if (m_CanvasPreSortingOrder) return canvas->SetSortingOrder(*m_CanvasPreSortingOrder);
    canvas->Destroy();
}

void HighlightUICommand::TakeCanvas(Node& target) {
    m_Canvas = FindLasting<Canvas>(target);
    // The saved order also marks who owns the canvas: with a value it was there before and is
    // restored, without one it was added here and is destroyed.
    m_CanvasPreSortingOrder = m_Canvas ? std::optional(m_Canvas->sortingOrder()) : std::nullopt;
    if (m_Canvas) return;
    m_Canvas = target.AddComponent<Canvas>();
    m_Canvas->SetOverrideSorting(true);
}

void HighlightUICommand::TakeRaycaster(Node& target) {
    if (FindLasting<GraphicRaycaster>(target)) return;
    m_GraphicRaycaster = target.AddComponent<GraphicRaycaster>();
    // The new raycaster must be off if the rest of its panel is.
    if (const auto* panel = target.GetComponentInParent<AbstractPanel>()) {
        UIMgr::S()->SetPanelStateDirtyByPanelId(panel->GetParentPanelID());
    }
}

void HighlightUICommand::SetMaskOpen(bool open) {
    // The update handler calls this every frame, so only a change may open or close the panel.
    if (std::exchange(m_IsMaskOpen, open) == open) return;
    if (!open) return UIMgr::S()->ClosePanelAsUIID(EngineUI::HighlightMaskPanel);
    const Run<int> listener(whileRunning(), [this](int panelOrder) { OnSortingOrderUpdate(panelOrder); });
    UIMgr::S()->OpenTopPanel(EngineUI::HighlightMaskPanel, nullptr, {listener});
}

void HighlightUICommand::OnSortingOrderUpdate(int panelOrder) {
    m_PanelOrder = panelOrder;
    OnTimeReach();
}

void HighlightUICommand::OnTimeReach() {
    // Until the mask has reported its order there is nothing to sort against.
    if (!m_Canvas || !m_PanelOrder) return;
    m_Canvas->SetOverrideSorting(true);
    // If the mask reports 10000010, the target is drawn at 10000011.
    m_Canvas->SetSortingOrder(*m_PanelOrder + 1);
}

}  // namespace Dorvi
