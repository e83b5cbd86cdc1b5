/*
 * Swings a target to and fro with a sine whose amplitude shrinks steadily to nothing.
 * `StartAction` picks the strength and decay and starts the routine, which moves the target once a
 * frame and calls `OnFinish` when the swing has died down.
 */
#include "ui/widgets/animation/circle_rotate_anim.h"

#include <algorithm>
#include <cmath>

#include "core/util/random_helper.h"
#include "engine/scene/fields.h"
#include "engine/scene/time.h"

namespace Dorvi {
namespace {

constexpr int kDecaySpread = 5;
constexpr float kLeastDecay = 2;
constexpr int kAmplitudeSpread = 10;
constexpr float kLeastAmplitude = 5;

float Vary(float value, int spread, float least) {
    return std::max(value + static_cast<float>(RandomHelper::Range(-spread, spread)), least);
}

}  // namespace

void CircleRotateAnim::OnEnable() {
    if (m_Target) m_Target->SetLocalEulerAngles({});
    // Goes with the rotation set to zero above: a leftover angle would be subtracted from the next
    // swing.
    m_PreRotateAngle = 0;
}

void CircleRotateAnim::StartAction() {
    // The one flag varies both the decay and the amplitude. The lower bound keeps the decay above
    // zero, without which the swing would not end.
    m_CurrentDecalFactor = m_RandomDecalFactor ? Vary(m_DecalFactor, kDecaySpread, kLeastDecay) : m_DecalFactor;
    m_CurrentMaxOffsetAngle =
        m_RandomDecalFactor ? Vary(m_MaxOffsetAngle, kAmplitudeSpread, kLeastAmplitude) : m_MaxOffsetAngle;
    // Two routines at once would both turn the target. An interrupted swing leaves no tilt, as the
    // new one starts at angle 0 and takes off the old `m_PreRotateAngle`.
    StopAllRoutines();
    m_CurrentAngle = 0;
    m_AnimDuration = 0;
    StartRoutine(UpdateAction());
}

Routine CircleRotateAnim::UpdateAction() {
    while (true) {
        // The decay is in degrees per second: from 30 with a factor of 10 the swing ends after 3
        // seconds.
        const float amplitude = m_CurrentMaxOffsetAngle - m_AnimDuration * m_CurrentDecalFactor;
        if (amplitude <= 0) break;
        const float angle = amplitude * std::sin(m_CurrentAngle * kDegToRad);
        m_CurrentAngle += m_RotateSpeed * Time::deltaTime();
        m_AnimDuration += Time::deltaTime();
        if (m_Target) {
            // Adds only the change since the last frame, so a rotation given by others is kept.
            m_Target->SetLocalRotation(m_Target->localRotation() + angle - m_PreRotateAngle);
            m_PreRotateAngle = angle;
        }
        co_await NextFrame();
    }
    OnFinish();
}

void CircleRotateAnim::Bind(Fields& fields) {
    fields("m_MaxOffsetAngle", m_MaxOffsetAngle)("m_DecalFactor", m_DecalFactor)("m_RotateSpeed", m_RotateSpeed);
    fields("m_RandomDecalFactor", m_RandomDecalFactor)("m_Target", m_Target);
}

}  // namespace Dorvi
