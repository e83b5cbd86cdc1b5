/*
 * Records nested spans with a stack: `Begin` pushes an open span, and `End` stamps the latest one
 * and moves it to the closed list. Inner spans are therefore listed before the outer ones around
 * them.
 */
#include "core/debug/time_debugger.h"

#include "core/base/log.h"
#include "platform/time/clock.h"

namespace Dorvi {

TimeDebugger* TimeDebugger::S() {
    static TimeDebugger s_TimeDebugger("Total");
    return &s_TimeDebugger;
}

TimeDebugger::TimeItem TimeDebugger::Begin(std::string name) {
    m_BeginTimeLists.push_back({std::move(name), Platform::Clock::Now().ticks()});
    return m_BeginTimeLists.back();
}

void TimeDebugger::End() {
    if (m_BeginTimeLists.empty()) return;
    m_EndTimeLists.emplace_back(std::move(m_BeginTimeLists.back())).endTime = Platform::Clock::Now().ticks();
    m_BeginTimeLists.pop_back();
}

void TimeDebugger::Reset() {
    m_BeginTimeLists.clear();
    m_EndTimeLists.clear();
}

void TimeDebugger::Dump(int min) const {
    if (!SHOW_LOG) return;
    std::string spans;
    for (const TimeItem& item : m_EndTimeLists) {
        // Compares whole milliseconds, and strictly: with a `min` of 5, a span of 5.9 ms counts as
        // 5 and is left out.
        if (item.passTime() <= min) continue;
        spans +=
            fmt::format("#      {2}: [PassTime:{0}, PassTicks:{1}]\n", item.passTime(), item.passTicks(), item.name);
    }
    Log::w("Begin Dump Time Debugger :{0}\n\n{1}\nEnd Dump Time Debugger :{0}\n", m_Name, spans);
}

}  // namespace Dorvi
