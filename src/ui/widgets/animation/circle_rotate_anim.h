#pragma once

#include "core/engine_names.h"
#include "engine/base/callback.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer_event.h"

namespace Dorvi {

/// Sets a node swinging when it is touched, like a hanging sign, until the swing has died away.
class CircleRotateAnim final : public Component, public PressHandler {
public:
    /// Starts over, from whatever angle the last swing has reached.
    void StartAction();

    void OnPointerDown(const PointerEvent&) override { StartAction(); }
    void Bind(Fields& fields) override;

    Action OnFinish;

protected:
    void OnEnable() override;

private:
    Routine UpdateAction();

    /// Degrees; the decay and the speed of the phase are degrees a second.
    float m_MaxOffsetAngle = 45;
    float m_DecalFactor = 10;
    float m_RotateSpeed = 10;
    bool m_RandomDecalFactor = false;
    Ref<Node> m_Target;

    /// The phase of the swing.
    float m_CurrentAngle = 0;
    float m_AnimDuration = 0;
    /// How far the swing has turned the target so far.
    float m_PreRotateAngle = 0;
    float m_CurrentMaxOffsetAngle = 0;
    float m_CurrentDecalFactor = 0;
};

}  // namespace Dorvi
