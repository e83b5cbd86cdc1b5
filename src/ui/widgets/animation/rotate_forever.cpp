/*
 * Runs one endless tween at a time on the chosen node, started whenever the component is enabled.
 */
#include "ui/widgets/animation/rotate_forever.h"

#include "engine/animation/tweens.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"

namespace Dorvi {

void RotateForever::StartAnim(Node* target) {
    const float turn = clockwise ? 360 : -360;
    const Vec3 angles = y_Axis ? Vec3(0, turn, 0) : Vec3(0, 0, turn);
    m_Tween.Kill();
    // A relative turn of 360 degrees ends facing as it began, so the loops join without a jump.
    m_Tween = Tweens::LocalRotate(target ? *target : node(), angles, m_Duration, RotateMode::Relative);
    m_Tween.SetEase(Ease::Linear).SetLoops(Tween::kForever).SetOwner(*this);
}

void RotateForever::Bind(Fields& fields) {
    fields("m_object", m_object)("m_Duration", m_Duration)("clockwise", clockwise)("y_Axis", y_Axis);
}

}  // namespace Dorvi
