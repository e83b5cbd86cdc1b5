#include "ui/panels/parts/popup_frame.h"

#include "core/events/event_ids.h"
#include "engine/animation/tweens.h"
#include "engine/ui/canvas_group.h"
#include "ui/panels/ui_mgr.h"
#include "ui/tools/ui_tools.h"

namespace Dorvi {
namespace {

constexpr float kFadeSeconds = 0.12f;

}  // namespace

void PopupFrame::OnCreate() {
    EventSystem::S()->Register(EngineEventID::OnPanelUpdate, {this, &PopupFrame::OnPanelUpdate});
}

void PopupFrame::OnPanelUpdate(int, const Args&) {
    if (IsUnderAnother() == m_IsCovered) return;
    m_IsCovered = !m_IsCovered;
    m_Fade.Kill();
    const Ref group = node().GetComponent<CanvasGroup>();
    m_Fade = Tweens::Fade(*group, m_IsCovered ? 0.f : 1.f, kFadeSeconds).SetUnscaledTime();
}

bool PopupFrame::IsUnderAnother() const {
    const PopupFrame* highest = this;
    for (const AbstractPanel* panel : UIMgr::S()->activePanels()) {
        const auto* frame = panel->node().GetComponentInChildren<PopupFrame>();
        if (frame && UITools::IsShown(&frame->node())) highest = frame;
    }
    return highest != this;
}

}  // namespace Dorvi
