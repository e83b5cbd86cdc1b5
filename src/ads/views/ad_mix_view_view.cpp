/*
 * Places a mixed ad through its interface, shows it, and retries on a timer if the first try
 * fails. Each call that shows or moves the ad sets its position first. Binding, hiding, a new show
 * and a successful try all cancel the timer, so no retry outlives the request it belongs to. A
 * successful try also sends an event and records the time on the placement.
 */
#include "ads/views/ad_mix_view_view.h"

#include "ads/ads_mgr.h"
#include "ads/interfaces/ad_mix_ad_interface.h"
#include "core/events/event_system.h"
#include "core/scene/transform_extensions.h"
#include "engine/render/screen.h"
#include "engine/scene/fields.h"
#include "engine/ui/canvas.h"
#include "ui/panels/ui_mgr.h"

namespace Dorvi {
namespace {

/// A screen that is higher than this many widths may have a notch.
constexpr float kTallScreenAspect = 2;

int ToDp(int pixels) {
    return static_cast<int>(CustomExtensions::Pixel2DP(static_cast<float>(pixels)));
}

}  // namespace

void AdMixViewView::Bind(Fields& fields) {
    fields("m_ObjViewbg", m_ObjViewbg)("m_RetryDuration", m_RetryDuration)("m_RetryCount", m_RetryCount);
}

void AdMixViewView::BindAdInterface(std::string_view placementID) {
    // Otherwise a retry meant for the old placement would show the new one.
    m_RetryTimer.Cancel();
    m_AdPlacement = AdsMgr::S()->GetAdPlacement(placementID);
    // An interface of another kind casts to null, and showing, moving and hiding then do nothing.
    m_AdInterface = placementID.empty()
                        ? nullptr
                        : dynamic_cast<AdMixAdInterface*>(AdsMgr::S()->GetAdInterfaceByPlacementID(placementID));
    if (m_AdInterface) m_AdInterface->SetAdSceneId(placementID);
    ShowBackground(false);
}

void AdMixViewView::SetRetryParams(int dur, int count) {
    m_RetryDuration = dur;
    m_RetryCount = count;
}

void AdMixViewView::ShowAd(int x, int y, AdPosition pos) {
    if (!m_AdInterface) return;
    SetPosition(x, y, pos);
    DoShowAd();
}

void AdMixViewView::SetMixViewAdPosY(int x, int y, AdPosition pos) {
    if (!m_AdInterface) return;
    SetPosition(x, y, pos);
    m_AdInterface->SyncAdPosition();
}

void AdMixViewView::HideAd() {
    if (!m_AdInterface) return;
    // A retry left running would bring the ad back after it was hidden.
    m_RetryTimer.Cancel();
    m_AdInterface->HideAd();
    ShowBackground(false);
}

bool AdMixViewView::IsAdTimeShowable() const {
    return m_AdPlacement && m_AdPlacement->IsTimeShowAble();
}

void AdMixViewView::SetPosition(int x, int y, AdPosition pos) {
    m_AdInterface->SetAdMixPos(pos);
    m_AdInterface->SetAdCustomGrid({ToDp(x), ToDp(AppropDifferScreenY(y))});
}

int AdMixViewView::AppropDifferScreenY(int y) const {
    const UIRoot& root = *UIMgr::S()->uiRoot();
    // A 1080 by 2400 screen counts as tall, since 2400 is over 2160. If the panel root's top
    // offset is -80, subtracting it moves y down from 100 to 180.
    if (Screen::height() > Screen::width() * kTallScreenAspect) y -= static_cast<int>(root.panelRoot().offsetMax().y);
    // Scales by screen width over canvas width: on a canvas 720 wide, 180 becomes 180 * 1080 / 720
    // = 270.
    return static_cast<int>(static_cast<float>(y) * Screen::width() / root.rootCanvas().node().size().x);
}

void AdMixViewView::DoShowAd() {
    m_RetryTimer.Cancel();
    // The background goes up before the result is known, and stays up while retries run.
    ShowBackground(true);
    if (TryShow() || m_RetryDuration <= 0) return;
    // The first try has been made already, so m_RetryCount counts only the further ones.
    m_RetryTimer.StartScaled({this, [this](int) { TryShow(); }}, static_cast<float>(m_RetryDuration), m_RetryCount);
}

bool AdMixViewView::TryShow() {
    if (!m_AdInterface->ShowAd("")) return false;
    // Ends the remaining repeats when a retry succeeds, so that the ad is not shown and recorded
    // twice.
    m_RetryTimer.Cancel();
    EventSystem::S()->Send(SDKEventID::OnMixViewViewShowed);
    m_AdPlacement->RecordShowTime();
    return true;
}

void AdMixViewView::ShowBackground(bool shown) {
    if (m_ObjViewbg) m_ObjViewbg->SetActive(shown);
}

}  // namespace Dorvi
