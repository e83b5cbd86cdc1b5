/*
 * Rolls a label from the number it shows to a target over a set time. `SetTargetValue` records the
 * distance and starts the roll, `OnUpdate` adds a share of that distance each frame, and `Show`
 * stores and prints each value in between, so `m_Number` is always the number last passed to the
 * label.
 */
#include "ui/widgets/counters/number_update_anim.h"

#include <algorithm>
#include <utility>

#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/scene/time.h"
#include "engine/ui/graphics/text.h"

namespace Dorvi {
namespace {

/// Keeps the count within an integer however short a frame is.
constexpr float kMostSteps = 1e9f;

}  // namespace

void NumberUpdateAnim::OnCreate() {
    if (!m_ShowNumberLabel) m_ShowNumberLabel = node().GetComponent<Text>();
}

void NumberUpdateAnim::InitLabel(const BigInteger& number, std::string unit) {
    m_Unit = std::move(unit);
    Show(number);
}

void NumberUpdateAnim::SetTargetValue(const BigInteger& num, float dur) {
    if (num == m_Number) return;
    m_TargetNumber = num;
    if (m_IsChange) return;
    m_Duration = dur;
    m_StepValue = num - m_Number;
    m_IsChange = true;
}

void NumberUpdateAnim::OnUpdate() {
    if (!m_IsChange) return;
    const float frame = Time::deltaTime();
    m_Passtime += frame;
    if (m_Passtime >= m_Duration - Time::kTolerance) {
        // Cleared here so that the next roll counts its time from 0. Showing the target itself
        // makes up for whatever the uneven steps left over.
        m_Passtime = 0;
        m_IsChange = false;
        Show(m_TargetNumber);
    } else if (frame > 0) {
        // At least 1, as the frame is shorter than the roll.
        const int stepCount = static_cast<int>(std::min(m_Duration / frame, kMostSteps));
        // With a duration of 1 and a frame of 0.25 there are 4 steps, so a distance of 100 adds 25
        // this frame.
        Show(m_Number + m_StepValue / stepCount);
    }
}

void NumberUpdateAnim::Show(const BigInteger& number) {
    m_Number = number;
    if (m_ShowNumberLabel) m_ShowNumberLabel->SetText(m_Unit + number.ToString());
}

void NumberUpdateAnim::Bind(Fields& fields) {
    fields("m_ShowNumberLabel", m_ShowNumberLabel);
}

}  // namespace Dorvi
