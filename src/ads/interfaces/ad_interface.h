#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ads/ad_define.h"
#include "ads/analysis/ad_event_logger.h"
#include "core/engine_names.h"
#include "engine/base/event.h"
#include "engine/base/ref.h"

namespace Dorvi {

class AdHandler;
struct TDAdConfig;

/// Hears the events of one ad interface.
class IAdInterfaceEventListener {
public:
    virtual ~IAdInterfaceEventListener() = default;

    virtual void OnAdLoadEvent() {}
    virtual void OnAdLoadFailedEvent() {}
    virtual void OnAdRewardEvent() {}
    virtual void OnAdCloseEvent() {}
    virtual void OnOffwallCloseEvent(std::string_view /*rewardId*/, double /*currencyCount*/) {}
    virtual void OnAdClickEvent() {}
    virtual std::string adPlacementID() const = 0;
};

/// The order of every list of handlers: the most valuable first.
bool AdHandlerSorter(const AdHandler* a, const AdHandler* b);

/// One named ad slot: the handlers of all units that carry its name, and one listener for their events. As it stands it
/// serves splash ads; its subclasses show and load the other kinds.
class AdInterface : public Object {
public:
    // The remote configuration may change these. Times are seconds.
    static inline int MAX_LOADING_AD_COUNT = 2;
    static inline int MAX_LOADED_AD_COUNT = 12;
    static inline float FULLSCREEN_AD_LOAD_OFFSET = 3;
    static inline int AD_FAILED_WAIT_DURATION = 50;
    static inline int AD_FAILED_ADD_OFFSET = 5;

    void InitAdInterface(std::string interfaceName, int adType);
    /// Adds a handler for each of its rows that has none yet.
    void InitAdHandlerList();
    void RebuildAdHandlerList() { InitAdHandlerList(); }

    const std::string& adInterfaceName() const { return m_AdInterfaceName; }
    int adType() const { return m_AdType; }
    bool isShowing() const { return m_IsShowing; }
    const std::string& rewardID() const { return m_RewardID; }
    /// The most valuable first.
    const std::vector<AdHandler*>& GetHandlerList() const { return m_AdHandler; }
    /// The least valuable handler of that platform, or null.
    AdHandler* GetAdHandlerByPlatform(std::string_view adPlatform) const;

    const std::string& adSceneId() const { return m_AdSceneId; }
    /// "ad_scene_config" may give the scene another id.
    void SetAdSceneId(std::string_view id);
    void SetAdTag(std::string tag) { m_AdLogger.adTag = std::move(tag); }
    AdSize adSize() const { return m_AdSize; }
    void SetAdSize(AdSize size) { m_AdSize = size; }
    AdPosition adPosition() const { return m_AdPosition; }
    void SetAdPosition(AdPosition position) { m_AdPosition = position; }
    AdGridPoint adCustomGrid() const { return m_AdCustomGrid; }
    void SetAdCustomGrid(AdGridPoint point) { m_AdCustomGrid = point; }

    IAdInterfaceEventListener* adEventListener() const { return m_EventListener; }
    /// The listener is an `Object`, and is forgotten when it goes.
    void SetAdEventListener(IAdInterfaceEventListener* listener);
    /// Does nothing when another has taken its place.
    void RemoveAdEventListener(const IAdInterfaceEventListener& listener);

    /// Whether some unit has an ad. An interstitial slot has none while the pacing holds it back.
    bool isAdReady() const;
    bool isAdStateReady() const { return isAdReady(); }
    bool CheckIsAdReady(std::string_view platform) const;
    /// Fires `On_AdStateUpdateEvent` if the readiness has changed since the last check.
    void CheckAdState();

    virtual bool ShowAd(std::string_view /*rewardID*/) { return false; }
    virtual void PreLoadAd() {}
    virtual void SyncAdPosition() {}
    virtual void HideAd() {}
    virtual void ShowSplashAD();

    // For its handlers.
    virtual void OnAdLoad(const TDAdConfig& config);
    virtual void OnAdLoadFailed();
    void OnAdOpen();
    void OnAdClose(const TDAdConfig& config);
    void OnAdClick();
    void OnAdReward();
    void OnOffwallClose(std::string_view rewardid, double currecyCount);

    Event<bool> On_AdStateUpdateEvent;

protected:
    virtual bool isLogEnable() const { return true; }
    virtual void InitInterfaceView() {}
    virtual void BeforeAdHandlerInit() {}
    virtual void ProcessNewAdHandler(AdHandler&) {}
    virtual void AfterAdHandlerInit() {}

    /// The most valuable unit that is not waiting out a failure, or null.
    AdHandler* FirstNotFailed() const;

    std::vector<AdHandler*> m_AdHandler;
    std::string m_RewardID;
    bool m_IsShowing = false;
    bool m_HasReward = false;

private:
    std::string m_AdInterfaceName;
    int m_AdType = AdType::Banner;
    std::string m_AdSceneId;
    AdSize m_AdSize = AdSize::Banner;
    AdPosition m_AdPosition = AdPosition::Top;
    AdGridPoint m_AdCustomGrid;
    AdEventLogger m_AdLogger{AdType::Banner};
    Ref<IAdInterfaceEventListener> m_EventListener;
    bool m_PreAdState = false;
};

}  // namespace Dorvi
