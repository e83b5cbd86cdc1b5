/*
 * Projects a scene point through the scene camera to viewport coordinates, and from there through
 * the UI camera to the place where the bound node goes. Setting a binding only stores the target
 * and the offsets and marks it dirty; nothing moves until the next update.
 */
#include "ui/world/world_ui_binding.h"

#include "engine/base/guard.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "ui/panels/ui_mgr.h"
#include "ui/panels/ui_root.h"

namespace Dorvi {

void WorldUIBinding::Set(Node* ui, Vec3 position, Vec3 uiOffset, Vec3 worldOffset) {
    m_BindMode = ui ? BindMode::Position : BindMode::None;
    if (!ui) return;
    m_TargetUI = ui;
    m_TargetPosition = position;
    SetUIOffset(uiOffset);
    SetWorldOffset(worldOffset);
}

void WorldUIBinding::Set(Node* ui, Node* worldObj, Vec3 uiOffset, Vec3 worldOffset) {
    // A missing object is passed on as a missing UI node, so either absence ends in the mode None.
    // The zero point is a placeholder, unused once the mode becomes Transform.
    Set(worldObj ? ui : nullptr, Vec3(), uiOffset, worldOffset);
    if (m_BindMode == BindMode::None) return;
    m_TargetObject = worldObj;
    m_BindMode = BindMode::Transform;
}

void WorldUIBinding::SetWorldOffset(Vec3 offset) {
    m_WorldOffset = offset;
    SetDirty();
}

void WorldUIBinding::SetUIOffset(Vec3 offset) {
    m_UIOffset = offset;
    SetDirty();
}

void WorldUIBinding::Update() {
    if (m_BindMode == BindMode::None) return;
    Guarded([this] {
        const Vec3 point = m_BindMode == BindMode::Transform ? m_TargetObject->position() : m_TargetPosition;
        ScenePosition2UIPosition(*Ref(Camera::main()), UIMgr::S()->uiRoot()->uiCamera(), point + m_WorldOffset);
    });
}

void WorldUIBinding::ScenePosition2UIPosition(const Camera& sceneCamera, const Camera& uiCamera, Vec3 posInScene) {
    const Vec3 point = uiCamera.ViewportToWorldPoint(sceneCamera.WorldToViewportPoint(posInScene));
    // A change of the UI offset leaves the projected point as it was, so without the dirty flag it
    // would not be applied here.
    if (!m_IsDirty && point == m_OldPos) return;
    m_IsDirty = false;
    m_OldPos = point;
    m_TargetUI->SetPosition(point);
    // The offset counts in the parent's space, so the node must first stand at the projected
    // point: the local position read here results from the line above.
    m_TargetUI->SetLocalPosition(Vec3(m_TargetUI->localPosition().xy()) + m_UIOffset);
}

}  // namespace Dorvi
