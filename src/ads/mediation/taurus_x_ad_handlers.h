/*
 * Defines one handler class per ad format by giving the shared template a base kind, a format and
 * the events to pass on. The overrides settle when a load is asked for, when an ad counts as
 * ready, and what surrounds showing and hiding. The template's DoPreLoadAd asks for a load just
 * once per ad object, while LoadAgain asks every time.
 */
#pragma once

#include "ads/handlers/ad_handler_kinds.h"
#include "ads/mediation/taurus_x_ad_handler.h"

// Where each format differs from the common handler. An ad that the SDK has ready is shown whatever the handler's
// state, because the SDK reloads without being asked.
namespace Dorvi {

// VideoCompleted and Rewarded both lead to the reward entry, so either of them is enough to mark
// the reward as earned.
class TaurusXAdRewardedVideoHandler final
    : public TaurusXAdHandler<AdFullScreenHandler, Sdk::AdFormat::RewardedVideo, Sdk::AdEvent::Clicked,
                              Sdk::AdEvent::Closed, Sdk::AdEvent::VideoCompleted, Sdk::AdEvent::Rewarded> {
public:
    bool ShowAd() override { return ShowIfReady(); }
    std::string ToString() const { return "#SarnipRewardVideo:" + adConfig().id; }

private:
    // False while an ad is ready. Otherwise the first call makes the object and loads it, and
    // later calls return true without asking again.
    bool DoPreLoadAd() override { return !isAdReady() && TaurusXAdHandler::DoPreLoadAd(); }
    void OnSdkEvent(const Sdk::AdEventArgs& args) override;
};

// Closed is the only extra event passed on, so clicks on an interstitial do not reach the
// interface's listener.
class TaurusXAdInterstitialHandler final
    : public TaurusXAdHandler<AdFullScreenHandler, Sdk::AdFormat::Interstitial, Sdk::AdEvent::Closed> {
public:
    bool ShowAd() override { return ShowIfReady(); }
    std::string ToString() const { return "#SarnipInterstitial:" + adConfig().id; }
};

/// Its unit id is a name in the SDK's own configuration. It has no events.
class TaurusXAdSplashAdHandler final : public TaurusXAdHandler<AdFullScreenHandler, Sdk::AdFormat::Splash> {
public:
    // No load event arrives here that could change the answer. Whether there is an ad object to
    // show is settled in DoShowAd.
    bool isAdReady() const override { return true; }
    bool ShowAd() override { return ShowIfReady(); }

private:
    bool DoPreLoadAd() override;
    bool DoShowAd() override;
};

class TaurusXAdBannerHandler final
    : public TaurusXAdHandler<AdBannerHandler, Sdk::AdFormat::Banner, Sdk::AdEvent::Closed> {
public:
    // Goes by the state and not by the ad object, so a banner that is still loading can already be
    // chosen and shown.
    bool isAdReady() const override { return m_AdState != AdState::Failed; }
    void SyncAdPosition() override;
    void DestryAD();
    /// Pixels to a dp.
    static float screenDensity();
    std::string ToString() const { return "#SarnipBanner:" + adConfig().id; }

private:
    // Refreshing comes through here as well and needs a new ad each time, which the template's
    // version would not ask for.
    bool DoPreLoadAd() override { return LoadAgain(); }
    bool DoShowAd() override;
    bool DoRefreshAd() override;
    void DoHideAd() override;
};

class TaurusXAdMixViewHandler final
    : public TaurusXAdHandler<AdMixHandler, Sdk::AdFormat::MixView, Sdk::AdEvent::Clicked> {
public:
    void SyncAdPosition() override;

private:
    void Configure(Sdk::Ad& ad) override;
    // Asks only for the first load of an object; after a showing, DoHideAd asks for the next one
    // itself.
    bool DoPreLoadAd() override { return !isAdReady() && TaurusXAdHandler::DoPreLoadAd(); }
    bool DoShowAd() override;
    void DoHideAd() override;
    // Without the object, the next load makes a new one and runs Configure on it again.
    void DoCleanAd() override { m_Ad.reset(); }
    void HandleOnAdClick() override;
};

class TaurusXAdMixFullScreenHandler final
    : public TaurusXAdHandler<AdMixHandler, Sdk::AdFormat::MixFullScreen, Sdk::AdEvent::Clicked, Sdk::AdEvent::Closed> {
private:
    void Configure(Sdk::Ad& ad) override;
    // Asks on every call, even when the object already holds an ad, unlike the mixed view above.
    bool DoPreLoadAd() override { return LoadAgain(); }
    void HandleOnAdClick() override;
};

}  // namespace Dorvi
