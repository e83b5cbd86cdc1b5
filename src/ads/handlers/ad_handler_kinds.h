#pragma once

#include <optional>

#include "ads/handlers/ad_handler.h"
#include "sdk/mediation/ad.h"

// The show and load rules of the three kinds of ad. An adapter's handlers fill in the `Do` steps.
namespace Dorvi {

/// An interstitial, a rewarded video, an app wall or a splash.
class AdFullScreenHandler : public AdHandler {
public:
    int failedWaitDuration() const override;
    int failedWaitAddOffset() const override;

    bool ShowAd() override { return m_AdState == AdState::Loaded && ShowIfReady(); }
    bool PreLoadAd() override;

    /// What the SDK said of the unit's last close, if the handler keeps that.
    const std::optional<Sdk::AdEventArgs>& adEventArgs() const { return m_AdEventArgs; }

protected:
    std::optional<Sdk::AdEventArgs> m_AdEventArgs;
};

/// An ad that the game puts on the screen and takes off again.
class AdViewHandler : public AdHandler {
public:
    void RefreshAd() override;
    void HideAd() override;

protected:
    virtual bool DoRefreshAd() { return false; }
    virtual void DoHideAd() {}

    bool m_IsShowing = false;
};

/// A banner may be shown before it has loaded, and loads whenever it is asked to.
class AdBannerHandler : public AdViewHandler {
public:
    int failedWaitDuration() const override { return 30; }
    int failedWaitAddOffset() const override { return 10; }

    bool ShowAd() override;
    bool PreLoadAd() override { return DoPreLoadAd(); }
};

/// A mixed native ad, in a view or on the whole screen.
class AdMixHandler : public AdViewHandler {
public:
    bool ShowAd() override { return ShowIfReady(); }
    bool PreLoadAd() override { return LoadIfIdle(); }
};

}  // namespace Dorvi
