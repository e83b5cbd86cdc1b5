#pragma once

#include "core/engine_names.h"
#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"

namespace Dorvi {

/// Keeps its node at an offset from another, in the world.
class FollowTarget final : public Component {
public:
    Node* target() const { return m_Target; }
    /// Moves there at once.
    void SetTarget(Node* target);

    void Bind(Fields& fields) override;
    void OnFieldsChanged() override { Follow(Vec3::All(1)); }

private:
    void OnLateUpdate() override { Follow(m_Axis); }
    void Follow(Vec3 axis);

    Ref<Node> m_Target;
    Vec3 m_Offset;
    /// How much of each of the target's coordinates counts; 0 pins that one to the offset.
    Vec3 m_Axis = Vec3::All(1);
    bool m_LookAtTarget = false;
};

}  // namespace Dorvi
