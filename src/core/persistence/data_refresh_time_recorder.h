#pragma once

#include <limits>

#include "platform/time/clock.h"

namespace Dorvi {

/// Keeps refreshes of remote data a minimum of real time apart.
class DataRefreshTimeRecorder {
public:
    explicit DataRefreshTimeRecorder(float minRefreshOffsetSeconds) : m_MinRefreshOffset(minRefreshOffsetSeconds) {}

    /// True before the first refresh, too.
    bool needRefresh() const { return m_MinRefreshOffset < Platform::Clock::MonotonicSeconds() - m_LastRefreshTime; }

    void RecordRefreshTime() { m_LastRefreshTime = Platform::Clock::MonotonicSeconds(); }
    void Reset() { m_LastRefreshTime = kNever; }

private:
    static constexpr double kNever = std::numeric_limits<float>::lowest();

    float m_MinRefreshOffset;
    double m_LastRefreshTime = kNever;
};

}  // namespace Dorvi
