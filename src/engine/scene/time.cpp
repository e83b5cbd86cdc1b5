/*
 * Keeps the frame clock: `Start` zeroes it, and each `BeginFrame` measures the real time since the
 * last and derives the game step.
 */
#include "engine/scene/time.h"

#include <algorithm>

#include "platform/time/clock.h"

namespace Engine {

double Time::realtimeSinceStartup() {
    return Platform::Clock::MonotonicSeconds() - s_StartedAt;
}

void Time::Start() {
    s_StartedAt = Platform::Clock::MonotonicSeconds();
    s_Time = s_UnscaledTime = 0;
    s_DeltaTime = s_UnscaledDeltaTime = 0;
    s_TimeScale = 1;
    s_FrameCount = 0;
}

void Time::BeginFrame() {
    const double now = std::max(realtimeSinceStartup(), s_UnscaledTime);
    const double elapsed = now - s_UnscaledTime;
    // The cap comes before the scale: a 0.5 s stall at scale 2 adds 0.2 s.
    const double scaled = std::min(elapsed, double{kMaxDeltaTime}) * s_TimeScale;
    s_UnscaledTime = now;
    s_UnscaledDeltaTime = static_cast<float>(elapsed);
    s_Time += scaled;
    s_DeltaTime = static_cast<float>(scaled);
    ++s_FrameCount;
}

}  // namespace Engine
