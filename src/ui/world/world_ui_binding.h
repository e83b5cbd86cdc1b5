#pragma once

#include "core/engine_names.h"
#include "engine/base/math.h"
#include "engine/base/ref.h"

namespace Engine {
class Camera;
class Node;
}  // namespace Engine

namespace Dorvi {

/// Puts a node of the UI over a point of the scene, as the main camera sees it.
class WorldUIBinding {
public:
    enum class BindMode { None, Position, Transform };

    /// A missing node leaves it bound to nothing. `uiOffset` is in the space of the UI node's parent.
    void Set(Node* ui, Vec3 position, Vec3 uiOffset, Vec3 worldOffset);
    void Set(Node* ui, Node* worldObj, Vec3 uiOffset, Vec3 worldOffset);

    Vec3 worldOffset() const { return m_WorldOffset; }
    void SetWorldOffset(Vec3 offset);
    Vec3 uiOffset() const { return m_UIOffset; }
    void SetUIOffset(Vec3 offset);
    /// Makes the next update place the node, even though the point has not moved on the screen.
    void SetDirty() { m_IsDirty = true; }

    /// A failure, as when a node or the main camera has gone, is logged and not thrown.
    void Update();

private:
    void ScenePosition2UIPosition(const Camera& sceneCamera, const Camera& uiCamera, Vec3 posInScene);

    Ref<Node> m_TargetUI;
    Ref<Node> m_TargetObject;
    Vec3 m_TargetPosition;
    Vec3 m_WorldOffset;
    Vec3 m_UIOffset;
    Vec3 m_OldPos;
    bool m_IsDirty = false;
    BindMode m_BindMode = BindMode::None;
};

}  // namespace Dorvi
