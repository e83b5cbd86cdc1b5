#pragma once

#include "core/engine_names.h"
#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "ui/world/world_ui_binding.h"

namespace Dorvi {

/// The base of the behaviours that keep a node of the UI over something in the scene. Once that is well out of view,
/// the node stays where it was last put.
class WorldUI : public Component {
public:
    Node* targetUI() const { return m_TargetUI; }
    void SetTargetUI(Node* ui) { Change(m_TargetUI, Ref(ui)); }
    Vec3 worldOffset() const { return m_WorldOffset; }
    void SetWorldOffset(Vec3 offset) { Change(m_WorldOffset, offset); }
    Vec3 uiOffset() const { return m_UIOffset; }
    void SetUIOffset(Vec3 offset) { Change(m_UIOffset, offset); }

    /// Hands the settings to the binding. Like `SetDirty`, it forces one placement, in view or not.
    void UpdateBinding();
    void SetDirty();

    /// Whether the main camera sees the point, or would with a margin of a fifth all round.
    bool IsWorldPositionInView(Vec3 pos);
    /// How far in front of the camera the point of the last test lay.
    float zPos() const { return m_ViewPos.z; }

    void Bind(Fields& fields) override;
    void OnFieldsChanged() override { UpdateBinding(); }

protected:
    void OnCreate() override { UpdateBinding(); }
    virtual void OnWorldUIBinding() {}
    virtual bool IsNeedUpdate() { return false; }

    template <class T>
    void Change(T& setting, T value) {
        setting = value;
        UpdateBinding();
    }

    WorldUIBinding m_Binding;

private:
    void OnLateUpdate() override;

    Ref<Node> m_TargetUI;
    Vec3 m_WorldOffset;
    Vec3 m_UIOffset;
    Vec3 m_ViewPos;
    bool m_IsDirty = false;
};

/// Over a fixed point of the scene.
class WorldUIBindPos final : public WorldUI {
public:
    Vec3 followPosition() const { return m_FollowPosition; }
    void SetFollowPosition(Vec3 position) { Change(m_FollowPosition, position); }

    void Bind(Fields& fields) override;

protected:
    void OnWorldUIBinding() override { m_Binding.Set(targetUI(), m_FollowPosition, uiOffset(), worldOffset()); }
    bool IsNeedUpdate() override { return IsWorldPositionInView(m_FollowPosition); }

private:
    Vec3 m_FollowPosition;
};

/// Over a node of the scene, wherever that goes.
class WorldUIBindTransform final : public WorldUI {
public:
    Node* followTransform() const { return m_FollowObject; }
    void SetFollowTransform(Node* object) { Change(m_FollowObject, Ref(object)); }

    void Bind(Fields& fields) override;

protected:
    void OnWorldUIBinding() override { m_Binding.Set(targetUI(), followTransform(), uiOffset(), worldOffset()); }
    bool IsNeedUpdate() override { return m_FollowObject && IsWorldPositionInView(m_FollowObject->position()); }

private:
    Ref<Node> m_FollowObject;
};

}  // namespace Dorvi
