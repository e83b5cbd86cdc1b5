/*
 * Works through one adapter's units on a repeating timer, from the most valuable down. Candidates
 * come from this adapter alone, but loaded ads are counted over the whole slot, so the adapters
 * hold one another back.
 */
#include "ads/interfaces/ad_waterfall.h"

#include <algorithm>
#include <climits>

#include "ads/handlers/ad_handler.h"
#include "ads/interfaces/ad_interface.h"

namespace Dorvi {
namespace {

/// A unit is not worth loading when the interface holds this many ads that are at least as valuable.
constexpr int kEnoughBetterAds = 2;

}  // namespace

void AdWaterfall::Rebuild() {
    std::ranges::stable_sort(m_AdHandler, AdHandlerSorter);
}

void AdWaterfall::PreLoadAd() {
    // PreLoadAd comes again after each close or failed load; the guard keeps those calls from
    // restarting the interval.
    if (m_ReloadTimer.isStarted()) return;
    m_ReloadTimer.StartReal({this, &AdWaterfall::OnLoadTimeTick}, AdInterface::FULLSCREEN_AD_LOAD_OFFSET,
                            TimerSlot::kForever);
}

void AdWaterfall::DoPreLoadWork() {
    // INT_MIN lets every loaded ad count, whatever its ecpm.
    if (m_AdHandler.empty() || CountLoaded(INT_MIN) >= AdInterface::MAX_LOADED_AD_COUNT) return;
    m_AdInterface.CheckAdState();
    AdHandler* candidate = FindCandidate();
    // With ads of 50 and 40 loaded, an idle unit of 45 has one better ad and is loaded, while one
    // of 30 has two and is not.
    if (candidate && CountLoaded(candidate->ecpm()) < kEnoughBetterAds) candidate->PreLoadAd();
}

AdHandler* AdWaterfall::FindCandidate() const {
    for (AdHandler* handler : m_AdHandler) {
        if (!handler->isAdHandleEnable()) continue;
        // The handlers are sorted, so nothing after a loaded one is worth more and the search can
        // end.
        if (handler->adState() == AdState::Loaded) break;
        if (handler->adState() == AdState::NONE) return handler;
    }
    return nullptr;
}

int AdWaterfall::CountLoaded(int leastEcpm) const {
    return static_cast<int>(std::ranges::count_if(m_AdInterface.GetHandlerList(), [&](const AdHandler* handler) {
        return handler->adState() == AdState::Loaded && handler->ecpm() >= leastEcpm;
    }));
}

}  // namespace Dorvi
