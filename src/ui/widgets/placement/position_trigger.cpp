/*
 * Reads the position once per update and moves the threshold on by the callback's answer until it
 * lies beyond that position.
 */
#include "ui/widgets/placement/position_trigger.h"

#include <utility>

namespace Dorvi {

void PositionTrigger::Init(Vec3 initTriggerPos, Callback<Vec3()> positionGetter, Callback<float()> callBack,
                           DirMode dirMode) {
    m_TriggerPosition = initTriggerPos;
    m_PositionGetter = std::move(positionGetter);
    m_OnTriggerActive = std::move(callBack);
    m_DirMode = dirMode;
}

void PositionTrigger::Update() {
    if (!m_PositionGetter) return;
    const Vec3 position = m_PositionGetter();
    while (IsPassTrigger(position)) {
        const float before = m_TriggerPosition.*axis();
        AddTriggerOffset(m_OnTriggerActive());
        // Without this, an answer of 0 would loop forever. With a threshold of 10, a position of
        // 25 and answers of 10, it fires twice and stops at 30.
        if (m_TriggerPosition.*axis() <= before) return;
    }
}

float Vec3::*PositionTrigger::axis() const {
    // Indexed by `DirMode`, so the order must match the enum's.
    constexpr float Vec3::*kAxes[] = {&Vec3::x, &Vec3::y, &Vec3::z};
    return kAxes[static_cast<int>(m_DirMode)];
}

}  // namespace Dorvi
