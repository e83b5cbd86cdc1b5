/*
 * Keeps one switch for each pair of platform and ad type, and a timer turns it back on after a
 * pause.
 */
#include "ads/handlers/platform_ad_handler_state.h"

#include <map>

#include "core/time/timer.h"

namespace Dorvi {
namespace {

constexpr float kPauseSeconds = 35;

}  // namespace

PlatformAdHandlerState& PlatformAdHandlerState::Get(std::string_view platform, int adType) {
    // Never freed, like the handlers that point into it.
    static auto& m_StateMap = *new std::map<std::pair<std::string, int>, PlatformAdHandlerState>;
    // A new pair starts enabled. Entries of a std::map do not move, so handlers can keep pointers
    // to them.
    return m_StateMap[{std::string(platform), adType}];
}

void PlatformAdHandlerState::Pause() {
    // Failures during a pause do not lengthen it.
    if (!std::exchange(m_IsEnable, false)) return;
    Timer::S()->Post2Really({this, [this](int) { m_IsEnable = true; }}, kPauseSeconds);
}

}  // namespace Dorvi
