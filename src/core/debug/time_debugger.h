#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/time/time_span.h"

namespace Dorvi {

/// Measures nested spans of time and logs the long ones. Main thread only.
class TimeDebugger {
public:
    /// Times are ticks of the local clock.
    struct TimeItem {
        std::string name;
        std::int64_t beginTime = 0;
        std::int64_t endTime = 0;

        std::int64_t passTicks() const { return endTime - beginTime; }
        /// Whole milliseconds.
        std::int64_t passTime() const { return passTicks() / Platform::kTicksPerMillisecond; }
    };

    static inline bool SHOW_LOG = true;

    explicit TimeDebugger(std::string name) : m_Name(std::move(name)) {}

    /// The recorder that anybody may use.
    static TimeDebugger* S();

    /// The span as it stands now, without an end.
    TimeItem Begin(std::string name);
    /// Closes the span begun last, if one is open.
    void End();
    void Reset();

    /// Writes, as one warning, the closed spans of more than `min` milliseconds.
    void Dump(int min) const;

private:
    std::string m_Name;
    std::vector<TimeItem> m_BeginTimeLists;
    std::vector<TimeItem> m_EndTimeLists;
};

}  // namespace Dorvi
