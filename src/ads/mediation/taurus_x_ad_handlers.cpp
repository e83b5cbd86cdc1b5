/*
 * Carries out the steps in which single formats depart from the shared template, mostly by
 * translating the interface's settings into the SDK's terms. Layout and size are given once, when
 * the ad object is made, while banners and mixed views have their position set again before each
 * showing. Clicks on mixed ads are also announced through the event system.
 */
#include "ads/mediation/taurus_x_ad_handlers.h"

#include <algorithm>

#include "ads/interfaces/ad_mix_ad_interface.h"
#include "ads/mediation/splash.h"
#include "core/device/display_metrics_util.h"
#include "core/events/event_system.h"
#include "core/threads/thread_mgr.h"

namespace Dorvi {
namespace {

/// How "ad_native_view" names each `Sdk::InteractiveArea`.
constexpr std::string_view kAreaNames[] = {"root",  "store",  "ratetext", "icon", "media", "price",  "subtitle",
                                           "title", "action", "choice",   "adv",  "body",  "ratebar"};

Sdk::AdAnchor ConvertAdPosition(AdPosition position) {
    // Apart from CustomDefine the value is carried over by number, so both enums must number the
    // same anchors alike.
    return position == AdPosition::CustomDefine ? Sdk::AdAnchor::Custom : static_cast<Sdk::AdAnchor>(position);
}

Vec2 ToVec2(int x, int y) {
    return {static_cast<float>(x), static_cast<float>(y)};
}

Vec2 GridOf(const AdInterface& adInterface) {
    return ToVec2(adInterface.adCustomGrid().x, adInterface.adCustomGrid().y);
}

/// Null for a mixed unit in an interface whose first row is of another type.
const AdMixAdInterface* AsMix(const AdInterface* adInterface) {
    return dynamic_cast<const AdMixAdInterface*>(adInterface);
}

Sdk::NativeLayout LayoutOf(const AdMixAdInterface& mix) {
    Sdk::NativeLayout layout{mix.adStyle(), {}};
    for (const std::string& name : mix.adInteractAreas()) {
        const auto found = std::ranges::find(kAreaNames, name);
        if (found == std::end(kAreaNames)) continue;
        // The place in kAreaNames is the enum value: "store" stands second and becomes 1. The
        // names must therefore keep the enum's order. Names that are not in the table were passed
        // over above.
        layout.interactiveAreas.push_back(static_cast<Sdk::InteractiveArea>(found - kAreaNames));
    }
    return layout;
}

void AnnounceMixClick() {
    EventSystem::S()->Send(SDKEventID::OnMixViewViewClicked);
}

}  // namespace

void TaurusXAdRewardedVideoHandler::OnSdkEvent(const Sdk::AdEventArgs& args) {
    // Stored before the common handling, so that the closing it sets off finds these args in
    // place.
    if (args.event == Sdk::AdEvent::Closed) m_AdEventArgs = args;
    TaurusXAdHandler::OnSdkEvent(args);
}

bool TaurusXAdSplashAdHandler::DoPreLoadAd() {
    // Only makes the object: no load is asked for and no event handler is attached. While there is
    // no object, each call tries again.
    if (!m_Ad) m_Ad = Splash::Create(adConfig().unitID);
    return true;
}

bool TaurusXAdSplashAdHandler::DoShowAd() {
    if (m_Ad) Splash::Show(*m_Ad);
    return m_Ad != nullptr;
}

void TaurusXAdBannerHandler::SyncAdPosition() {
    if (!m_Ad) return;
    const AdPosition position = m_AdInterface->adPosition();
    m_Ad->SetSize(ToVec2(m_AdInterface->adSize().width(), m_AdInterface->adSize().height()));
    // The grid point counts only for a custom position; every other anchor gets a zero offset.
    m_Ad->SetPosition(ConvertAdPosition(position),
                      position == AdPosition::CustomDefine ? GridOf(*m_AdInterface) : Vec2{});
}

bool TaurusXAdBannerHandler::DoShowAd() {
    // The object may have been made after the size or position was last changed, so both are
    // applied before it shows.
    SyncAdPosition();
    return TaurusXAdHandler::DoShowAd();
}

bool TaurusXAdBannerHandler::DoRefreshAd() {
    // Set before the load is asked for, so that a result reported during the call is not
    // overwritten with Loading.
    m_AdState = AdState::Loading;
    return DoPreLoadAd();
}

void TaurusXAdBannerHandler::DoHideAd() {
    m_Ad->Hide();
}

float TaurusXAdBannerHandler::screenDensity() {
    return DisplayMetricsUtil::GetScale();
}

void TaurusXAdBannerHandler::DestryAD() {
    m_IsShowing = false;
    m_Ad.reset();
}

void TaurusXAdMixViewHandler::Configure(Sdk::Ad& ad) {
    const AdMixAdInterface* mix = AsMix(m_AdInterface);
    if (!mix) return;
    // The interface keeps its size in pixels, but the SDK is given dp: at three pixels to a dp, a
    // width of 300 becomes 100. A size of 0 stays 0, which leaves it to the ad.
    const auto toDp = [](int pixels) { return DisplayMetricsUtil::PixelToDp(static_cast<float>(pixels)); };
    ad.SetLayout(LayoutOf(*mix));
    ad.SetSize(ToVec2(toDp(mix->width()), toDp(mix->height())));
}

void TaurusXAdMixViewHandler::SyncAdPosition() {
    const AdMixAdInterface* mix = AsMix(m_AdInterface);
    if (m_Ad && mix) m_Ad->SetPosition(ConvertAdPosition(mix->adMixPos()), GridOf(*mix));
}

bool TaurusXAdMixViewHandler::DoShowAd() {
    // The interface passes on no moves while it is hidden, so the latest position has to be
    // applied here.
    SyncAdPosition();
    m_IsShowing = TaurusXAdHandler::DoShowAd();
    return m_IsShowing;
}

void TaurusXAdMixViewHandler::DoHideAd() {
    if (!m_Ad) return;
    m_Ad->Hide();
    // The state changes before the load starts, for the same reason as in a banner's refresh. Load
    // is called directly, because DoPreLoadAd asks for nothing once the object exists.
    m_AdState = AdState::Loading;
    m_Ad->Load();
}

void TaurusXAdMixViewHandler::HandleOnAdClick() {
    TaurusXAdHandler::HandleOnAdClick();
    // Handed to the main thread as an action, whereas the full-screen kind sends the event within
    // the click call itself.
    ThreadMgr::S()->mainThread()->PostAction(&AnnounceMixClick);
}

void TaurusXAdMixFullScreenHandler::Configure(Sdk::Ad& ad) {
    // Only the layout is set, not a size. In an interface that is not a mixed one, the ad keeps
    // the SDK's defaults.
    if (const AdMixAdInterface* mix = AsMix(m_AdInterface)) ad.SetLayout(LayoutOf(*mix));
}

void TaurusXAdMixFullScreenHandler::HandleOnAdClick() {
    TaurusXAdHandler::HandleOnAdClick();
    AnnounceMixClick();
}

}  // namespace Dorvi
