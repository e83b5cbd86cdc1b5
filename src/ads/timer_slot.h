#pragma once

#include "core/base/run.h"

namespace Dorvi {

/// Room for one timer: starting another cancels the one before.
class TimerSlot {
public:
    static constexpr int kForever = -1;

    void StartReal(Run<int> callback, float delay, int repeat = 1);
    void StartScaled(Run<int> callback, float delay, int repeat = 1);
    void Cancel();

    /// From a start to the next `Cancel`, whether or not the timer has fired.
    bool isStarted() const { return m_Id > 0; }

private:
    int m_Id = -1;
};

}  // namespace Dorvi
