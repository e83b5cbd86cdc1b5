/*
 * Places the popup at the pointer, measures it there at full scale, picks the corner it opens
 * from, and then grows it from that corner.
 */
#include "ui/widgets/placement/position_adjuster.h"

#include "engine/animation/tweens.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "ui/panels/ui_mgr.h"
#include "ui/panels/ui_root.h"

namespace Dorvi {

void PositionAdjuster::OnCreate() {
    m_ParentRect = node().rect();
}

void PositionAdjuster::AdjustPosition() {
    if (!m_Root) return;
    Node& root = *m_Root;
    // An opening that still runs would go on changing the scale, and the measuring below needs the
    // popup at scale 1.
    Tweens::Kill(root);
    root.SetLocalScale(Vec3::All(1));
    root.SetPivot(m_CenterVec);

    const Camera& camera = UIMgr::S()->uiRoot()->uiCamera();
    const Vec3 viewport = camera.ScreenToViewportPoint(Input::pointerPosition());
    root.SetPosition(camera.ViewportToWorldPoint(viewport));
    // Read back in local space, so that the offset counts in the parent's units.
    const Vec2 place = root.localPosition().xy() + m_Offset;
    root.SetLocalPosition(place);

    // Where the lower left corner would be with the pivot at the upper right.
    const Vec2 reach = root.offsetMin() - root.size() / 2;
    // With the pointer at 0.8 of the screen's width the popup extends to the left, but only if its
    // left edge would stay within the area. Otherwise it extends to the right.
    const bool opensLeft = viewport.x > 0.5f && reach.x >= m_ParentRect.x;
    const bool opensDown = viewport.y > 0.5f && reach.y >= m_ParentRect.y;
    root.SetPivot({opensLeft ? 1.f : 0.f, opensDown ? 1.f : 0.f});
    // Set again under the new pivot, so that the chosen corner lies on the place worked out above.
    root.SetLocalPosition(place);

    if (m_AnimTime <= 0) return;
    // Scaling acts about the pivot, so the popup grows out of that corner.
    root.SetLocalScale({});
    Tweens::Scale(root, 1.f, m_AnimTime).SetEase(m_AnimEase);
}

void PositionAdjuster::Bind(Fields& fields) {
    fields("m_Root", m_Root)("m_Offset", m_Offset)("m_AnimTime", m_AnimTime)("m_AnimEase", m_AnimEase)("m_CenterVec",
                                                                                                       m_CenterVec);
}

}  // namespace Dorvi
