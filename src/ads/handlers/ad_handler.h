#pragma once

#include <string>
#include <string_view>

#include "ads/ad_define.h"
#include "ads/timer_slot.h"

namespace Dorvi {

class AdInterface;
class IAdAdapter;
class PlatformAdHandlerState;
struct TDAdConfig;

/// One ad unit on one adapter: its load state, the wait after a failed load, and the way from the SDK's events to the
/// unit's interface. Loaded, failed and closed go through the main thread's queue and the other events do not, so a
/// reward always arrives before the close that follows it.
class AdHandler : public Object {
public:
    /// What handlers are sorted by.
    int ecpm() const;
    AdState adState() const { return m_AdState; }
    const TDAdConfig& adConfig() const { return *m_Config; }
    IAdAdapter& adAdapter() const { return *m_Adapter; }
    /// False for a while after a unit of the same platform and type has failed seriously.
    bool isAdPlatformEnable() const;

    virtual bool isAdHandleEnable() const { return true; }
    virtual bool isAdReady() const { return false; }
    virtual bool isInstanceAd() const { return false; }
    /// The seconds to wait after a failure, once the unit has loaded at all.
    virtual int failedWaitDuration() const { return 10; }
    virtual int failedWaitAddOffset() const { return 3; }
    /// Whether a close is followed by the same wait as a failure.
    virtual bool isFrquencyControl() const { return false; }

    virtual void SetAdConfig(const TDAdConfig& config);
    void BindAdapter(IAdAdapter& adapter) { m_Adapter = &adapter; }
    void SetAdInterface(AdInterface& adInterface) { m_AdInterface = &adInterface; }

    virtual bool ShowAd() { return false; }
    virtual bool PreLoadAd() { return false; }
    virtual void RefreshAd() {}
    virtual void HideAd() {}
    virtual void SyncAdPosition() {}

    /// Takes the unit out of use for its wait.
    void SetAdStateFailed();

protected:
    virtual void DoCleanAd() {}
    virtual bool DoPreLoadAd() { return false; }
    virtual bool DoShowAd() { return false; }

    /// Starts the load of an idle unit. True while one is under way.
    bool LoadIfIdle();
    /// Shows the unit whatever its state, if it has an ad. True while it is showing.
    bool ShowIfReady();

    void HandleOnAdLoaded();
    void HandleOnAdFailedToLoad(std::string_view msg);
    void HandleOnAdOpened();
    void HandleOnAdClosed();
    virtual void HandleOnAdClick();
    void HandleOnAdRewarded();
    void HandleOnOffwallBack(std::string_view id, double count);

    AdState m_AdState = AdState::NONE;
    AdInterface* m_AdInterface = nullptr;

private:
    /// Neither a lack of ads nor a lack of network is serious.
    static bool CheckIsSeriousFailedError(std::string_view msg);

    void ProcessAdLoadedAction();
    void ProcessAdFailedLoadAction();
    void ProcessAdClosedAction();
    void ResetAdState(int tick);

    IAdAdapter* m_Adapter = nullptr;
    const TDAdConfig* m_Config = nullptr;
    TimerSlot m_ResetTimer;
    int m_FailedWaitDuration = 10;
    PlatformAdHandlerState* m_PlatformAdHandlerState = nullptr;
};

}  // namespace Dorvi
