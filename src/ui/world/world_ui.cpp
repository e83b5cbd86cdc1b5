/*
 * Decides when a UI node is placed over its scene target, and leaves the placing to the binding.
 * Changing a setting passes all settings on anew and marks the component dirty. The late update
 * then places the node if it is dirty or if the subclass finds the target near the view.
 */
#include "ui/world/world_ui.h"

#include "engine/render/camera.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"

namespace Dorvi {
namespace {

constexpr float kViewMargin = 0.2f;

bool IsNearView(float viewport) {
    return viewport >= -kViewMargin && viewport <= 1 + kViewMargin;
}

}  // namespace

void WorldUI::UpdateBinding() {
    if (!m_TargetUI) return;
    m_IsDirty = true;
    OnWorldUIBinding();
}

void WorldUI::SetDirty() {
    m_IsDirty = true;
    m_Binding.SetDirty();
}

bool WorldUI::IsWorldPositionInView(Vec3 pos) {
    const Camera* camera = Camera::main();
    if (!camera) return false;
    m_ViewPos = {camera->WorldToViewportPoint(pos).xy(), pos.z - camera->node().position().z};
    return IsNearView(m_ViewPos.x) && IsNearView(m_ViewPos.y);
}

void WorldUI::OnLateUpdate() {
    // The view test comes before the dirty flag on purpose of order: in the subclasses it also
    // stores the view position, which would go stale if a set flag skipped it.
    if (!m_TargetUI || !(IsNeedUpdate() || m_IsDirty)) return;
    m_IsDirty = false;
    m_Binding.Update();
}

void WorldUI::Bind(Fields& fields) {
    fields("m_TargetUI", m_TargetUI)("m_WorldOffset", m_WorldOffset)("m_UIOffset", m_UIOffset);
}

void WorldUIBindPos::Bind(Fields& fields) {
    WorldUI::Bind(fields);
    fields("m_FollowPosition", m_FollowPosition);
}

void WorldUIBindTransform::Bind(Fields& fields) {
    WorldUI::Bind(fields);
    fields("m_FollowObject", m_FollowObject);
}

}  // namespace Dorvi
