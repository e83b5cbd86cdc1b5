/*
 * Posts a timer when the node is switched on and cancels it when the node goes off sooner.
 */
#include "ui/widgets/animation/auto_disable_behaviour.h"

#include <utility>

#include "core/time/timer.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"

namespace Dorvi {

void AutoDisableBehaviour::OnEnable() {
    if (m_DelayTime <= 0) return;
    if (Timer* timer = Timer::S()) {
        m_TimeItemID = timer->Post2Scale({this, &AutoDisableBehaviour::OnTimeReach}, m_DelayTime);
    }
}

void AutoDisableBehaviour::OnDisable() {
    if (m_TimeItemID > 0) Timer::Cancel(std::exchange(m_TimeItemID, 0));
}

void AutoDisableBehaviour::OnTimeReach(int) {
    // Cleared first, because switching the node off can run `OnDisable`, which would cancel the
    // timer that is just firing.
    m_TimeItemID = 0;
    node().SetActive(false);
}

void AutoDisableBehaviour::Bind(Fields& fields) {
    fields("m_DelayTime", m_DelayTime);
}

}  // namespace Dorvi
