#pragma once

#include <vector>

#include "ads/timer_slot.h"

namespace Dorvi {

class AdHandler;
class AdInterface;
class IAdAdapter;

/// Keeps one adapter's units of one interface loaded. Each tick starts at most one load: that of the most valuable idle
/// unit above the best loaded one. Units that are loading, showing or waiting out a failure are passed over.
class AdWaterfall final : public Object {
public:
    AdWaterfall(AdInterface& adInterface, IAdAdapter& adapter) : m_AdAdapter(adapter), m_AdInterface(adInterface) {}

    IAdAdapter& adAdapter() const { return m_AdAdapter; }

    void AddAdHandler(AdHandler& handler) { m_AdHandler.push_back(&handler); }
    /// Sorts the handlers, after some were added.
    void Rebuild();
    /// Starts the ticks, which then never stop.
    void PreLoadAd();

private:
    void OnLoadTimeTick(int /*tick*/) { DoPreLoadWork(); }
    void DoPreLoadWork();
    AdHandler* FindCandidate() const;
    /// Over all adapters of the interface.
    int CountLoaded(int leastEcpm) const;

    TimerSlot m_ReloadTimer;
    std::vector<AdHandler*> m_AdHandler;
    IAdAdapter& m_AdAdapter;
    AdInterface& m_AdInterface;
};

}  // namespace Dorvi
