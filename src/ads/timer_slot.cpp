/*
 * Cancels the held timer before posting another, since its id would be lost; clearing the id on
 * Cancel makes a second Cancel do nothing.
 */
#include "ads/timer_slot.h"

#include "core/time/timer.h"

namespace Dorvi {

void TimerSlot::StartReal(Run<int> callback, float delay, int repeat) {
    Cancel();
    m_Id = Timer::S()->Post2Really(std::move(callback), delay, repeat);
}

void TimerSlot::StartScaled(Run<int> callback, float delay, int repeat) {
    Cancel();
    m_Id = Timer::S()->Post2Scale(std::move(callback), delay, repeat);
}

void TimerSlot::Cancel() {
    if (isStarted()) Timer::Cancel(std::exchange(m_Id, -1));
}

}  // namespace Dorvi
