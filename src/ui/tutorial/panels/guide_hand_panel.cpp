/*
 * Places a hand image over a target node and lets it bounce there. Opening chooses the target and
 * the offset, and `FollowTarget` then runs at once and in every late update, so the hand keeps up
 * with a moving target. The button is active only when the panel was opened without arguments.
 */
#include "ui/tutorial/panels/guide_hand_panel.h"

#include "engine/animation/tweens.h"
#include "engine/scene/fields.h"
#include "engine/ui/controls/button.h"
#include "ui/tools/ui_tools.h"

namespace Dorvi {
namespace {

constexpr Vec3 kOffsetWithoutTarget{0, -150, 0};
constexpr float kBounceSeconds = 1;

}  // namespace

Vec3 GuideHandPanel::GetHandPos() const {
    return m_Target->position();
}

void GuideHandPanel::Bind(Fields& fields) {
    AbstractPanel::Bind(fields);
    fields("m_HandImage", m_HandImage)("m_Button", m_Button)("m_MoveToPos", m_MoveToPos);
}

void GuideHandPanel::OnUIInit() {
    AbstractPanel::OnUIInit();
    m_Button->onClick.Add(this, &GuideHandPanel::OnButtonClick);
}

void GuideHandPanel::OnPanelOpen(const Args& args) {
    m_Button->node().SetActive(args.empty());
    if (args.empty()) {
        m_Target = node();
        m_OffsetPos = kOffsetWithoutTarget;
    } else {
        m_Target = args[0].Is<Node*>() ? args[0].As<Node*>() : nullptr;
        if (args.size() > 1) m_OffsetPos = args[1].As<Vec3>();
    }
    FollowTarget();
}

void GuideHandPanel::FollowTarget() {
    m_HandImage->SetActive(UITools::IsShown(m_Target));
    if (!m_HandImage->activeSelf()) return;
    const Vec3 target = GetHandPos();
    // An unmoved target ends the call here, or the bounce would start anew every frame. The empty
    // optional differs from any position, so the first placing goes through.
    if (std::exchange(m_OldPos, target.xy()) == target.xy()) return;

    m_HandImage->SetPosition(target);
    // The world position is set first and read back as a local one, as the offset is local. A
    // local place of (100, 200, 0) with the offset (0, -150, 0) rests at (100, 50, 0) and bounces
    // up to (100, 65, 0).
    const Vec3 rest = m_HandImage->localPosition() + m_OffsetPos;
    m_HandImage->SetLocalPosition(rest);
    // The old endless loop would go on pulling the hand to its former place.
    Tweens::Kill(*m_HandImage);
    if (m_MoveToPos == Vec3()) return;
    Tweens::LocalMove(*m_HandImage, rest + m_MoveToPos, kBounceSeconds)
        .SetEase(Ease::Linear)
        .SetLoops(Tween::kForever, LoopType::Restart);
}

void GuideHandPanel::OnButtonClick() {
    if (!m_Target || m_Target == &node()) SendEvent(EngineEventID::OnWorldHandBeClick);
}

}  // namespace Dorvi
