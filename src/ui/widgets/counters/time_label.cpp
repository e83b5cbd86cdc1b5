/*
 * Keeps a whole number of seconds that a repeating timer moves by one through `ShowTime`, which
 * also prints it and reports once when it falls below 0.
 */
#include "ui/widgets/counters/time_label.h"

#include <algorithm>
#include <utility>

#include "core/time/timer.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/graphics/text.h"
#include "resources/language/date_format_helper.h"

namespace Dorvi {

void TimeLabel::OnCreate() {
    if (!m_TimeLabel) m_TimeLabel = node().GetComponent<Text>();
    if (Timer* timer = Timer::S()) timer->Post2Scale({this, [this](int) { ShowTime(); }}, 1, -1);
    ShowTime();
}

void TimeLabel::SetTime(int time) {
    if (std::exchange(m_Time, time) != time) m_HasTimeReach = false;
    ShowTime();
}

void TimeLabel::ShowTime() {
    if (!m_IsRunning || !m_TimeLabel) return;
    m_Time += m_TimeMode == TimeMode::CoundDown ? -1 : 1;
    const int shown = m_ZeroPretect ? std::max(m_Time, 0) : m_Time;
    m_TimeLabel->SetText(CustomFormater ? CustomFormater(shown) : DateFormatHelper::FormatMaxUnitTimeOutTwo(shown));

    // After `SetTime(2)` the label reads 1, then 0, and the tick to -1 calls back.
    if (m_HasTimeReach || !OnTimeReach || m_Time >= 0) return;
    // Set before the call, so that a callback which starts a new time through `SetTime` leaves the
    // label armed.
    m_HasTimeReach = true;
    OnTimeReach();
}

void TimeLabel::Bind(Fields& fields) {
    fields("m_TimeLabel", m_TimeLabel)("m_ZeroPretect", m_ZeroPretect)("m_TimeMode", m_TimeMode);
}

}  // namespace Dorvi
