/*
 * Carries one request from the opening of its panel to the result callback. OnPanelOpen checks the
 * request, ShowAD takes the interface whose turn it is, and ShowFullAd shows that one or waits
 * until RetryIfWaiting tries again. The ways out meet in TryCloseSelfPanel, which only sets
 * m_IsFinish; OnUpdate then closes the panel, and OnClose reports the flags gathered so far.
 * ListenTo keeps the panel registered with one interface at most.
 */
#include "ads/display/ad_displayer.h"

#include <algorithm>

#include "ads/ads_mgr.h"
#include "ads/analysis/ads_analysis_mgr.h"
#include "ads/display/ad_spinner.h"
#include "ads/handlers/ad_handler_kinds.h"
#include "core/device/device_extensions.h"
#include "engine/scene/fields.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "platform/preferences.h"
#include "platform/text/strings.h"
#include "resources/tables/framework/ad_placement_table.h"
#include "services/analytics/data_analysis_mgr.h"

namespace Dorvi {
namespace {

/// The line items seen so far, each followed by ";".
constexpr std::string_view kSeenLineItemsKey = "tauruxTid";

// Ids are compared whole, so "12" is not taken for seen because "123;" is stored. With "a1;"
// stored, "b2" makes it "a1;b2;", and a later rewarded "b2" is reported as a repeat.
void RecordLineItem(const std::string& tid, bool isRewarded) {
    if (tid.empty()) return;
    const std::string seen = Platform::Preferences::GetString(kSeenLineItemsKey);
    if (std::ranges::count(Platform::Split(seen, ';'), tid) == 0) {
        Platform::Preferences::SetString(kSeenLineItemsKey, seen + tid + ';');
    } else if (isRewarded) {
        DataAnalysisMgr::S()->CustomEventLifeCircleSingle("RepeatTid", tid);
    }
}

}  // namespace

Event<std::string_view, std::string_view>& AdDisplayer::onNotice() {
    static Event<std::string_view, std::string_view> event;
    return event;
}

void AdDisplayer::Bind(Fields& fields) {
    AbstractPanel::Bind(fields);
    fields("m_LoadingRoot", m_LoadingRoot)("m_Spinner", m_Spinner)("m_MaskImg", m_MaskImg)("m_BtnClose", m_BtnClose);
}

std::string AdDisplayer::adPlacementID() const {
    return m_Placement ? m_Placement->data().id : "";
}

std::string_view AdDisplayer::currentAdName() const {
    return m_Builder ? m_Builder->GetAdInterfaceName(m_AdIndex) : "";
}

void AdDisplayer::OnUIInit() {
    m_BtnClose->onClick.Add(this, &AdDisplayer::TryCloseSelfPanel);
}

void AdDisplayer::OnOpen() {
    m_LoadingRoot->SetActive(false);
    m_MaskImg->SetEnabled(false);
}

void AdDisplayer::OnPanelOpen(const Args& args) {
    // The panel can serve one request after another, so nothing of the last result may remain. A
    // leftover m_IsFinish would close the new request at its first update.
    m_IsShowSuccess = m_IsRewardSuccess = m_IsClickAd = m_IsFinish = false;
    m_Builder.reset();
    m_Placement = nullptr;
    // With m_Builder empty, OnClose finds no request and calls nobody back.
    if (args.empty() || !args[0].Is<AdDisplayerBuilder>()) return TryCloseSelfPanel();
    m_Builder = args[0].As<AdDisplayerBuilder>();
    // In no-ads mode the callback gets true for shown and for rewarded, with an empty line-item
    // id, though no ad has run.
    if (!m_Builder->forceShow() && AdsMgr::S()->isNoAdsMode()) return FinishWithoutAd(true);

    m_Placement = AdsMgr::S()->GetAdPlacement(m_Builder->placementID());
    if (!m_Placement) return FinishWithoutAd(false);
    if (!m_Placement->data().isEnable) {
        // Finishing only marks the panel for closing, so the notice goes out before the caller has
        // its result.
        FinishWithoutAd(m_Placement->data().rewardWhenDisable);
        return onNotice()(kShowFailedNotice, "placement_not_enable");
    }
    if (!m_Placement->IsTimeShowAble()) {
        FinishWithoutAd(false);
        return onNotice()(kShowFailedNotice, "timeshowable_failed");
    }

    m_Builder->CustomAdTag("request");
    m_Builder->CustomAdTag_RequestClick();
    m_AdIndex = 0;
    ShowAD();
}

void AdDisplayer::OnUpdate() {
    // The flag is cleared before the panel closes, so one finish closes it once. Waiting for the
    // update also lets an ad event return to its sender before the caller's callback runs.
    if (std::exchange(m_IsFinish, false)) CloseSelfPanel();
}

void AdDisplayer::OnClose() {
    CancelWaitAdLoading();
    ListenTo(nullptr);
    // Taken out first, because the callback may ask for the next ad and get this same panel.
    const std::optional<AdDisplayerBuilder> request = std::exchange(m_Builder, std::nullopt);
    // Copied before the reset, because the callback still needs it after this panel has let go of
    // its state.
    const std::string tid = m_AdArgs ? m_AdArgs->lineItem.tid : "";
    m_AdArgs.reset();
    if (!request || request->onAdShowResultCallback().empty()) return;
    RecordLineItem(tid, m_IsRewardSuccess);
    request->onAdShowResultCallback()(m_IsShowSuccess, m_IsRewardSuccess, m_IsClickAd, request->rewardID(), tid);
}

// The key never passes through to what lies below. It ends the display only during a wait; at
// other times it is swallowed without effect.
BackKeyCodeResult AdDisplayer::OnBackKeyDown() {
    if (m_WaitTimer.isStarted()) TryCloseSelfPanel();
    return BackKeyCodeResult::PROCESS_AND_BLOCK;
}

void AdDisplayer::TryCloseSelfPanel() {
    m_IsFinish = true;
    CancelWaitAdLoading();
    ListenTo(nullptr);
}

void AdDisplayer::FinishWithoutAd(bool countsAsRewarded) {
    m_IsShowSuccess = m_IsRewardSuccess = countsAsRewarded;
    TryCloseSelfPanel();
}

void AdDisplayer::ShowAD() {
    // The old interface is dropped first, since this also runs for retries and for the second ad.
    // ShowFullAd registers again with the one it shows or waits for.
    ListenTo(nullptr);
    const std::string_view name = currentAdName();
    if (name.empty() || !ShowFullAd(name)) TryCloseSelfPanel();
}

bool AdDisplayer::ShowFullAd(std::string_view name) {
    AdInterface* adInterface = AdsMgr::S()->GetAdInterface(name);
    if (!adInterface) {
        Log::e("Not Find ADInterface:{0}", name);
        return false;
    }
    // Another display is listening for that ad's close, and must go on doing so.
    if (adInterface->isShowing()) return false;
    if (adInterface->isAdStateReady()) return ShowReadyAd(*adInterface);
    // A placement with a wait time of 0 gives up at once when its ad is not ready.
    if (m_Placement->data().maxWaitTime <= 0) return false;

    // The timer and the listener come before the load, because RetryIfWaiting ignores a load event
    // that arrives while no wait is running.
    StartWaitAdLoading();
    ListenTo(adInterface);
    adInterface->PreLoadAd();
    return true;
}

bool AdDisplayer::ShowReadyAd(AdInterface& adInterface) {
    if (adInterface.adType() == AdType::Interstitial) {
        // An interstitial in first place counts as rewarded by itself. In second place it leaves
        // the flag alone, so a video closed before its reward stays unrewarded.
        if (m_AdIndex == 0) m_IsRewardSuccess = true;
        AdsAnalysisMgr::S()->AddInterShowCount();
    }
    if (!adInterface.ShowAd(m_Builder->rewardID())) return false;

    AdsMgr::S()->SetAdPause(true);
    adInterface.SetAdTag(m_Builder->adTag());
    m_IsShowSuccess = true;
    m_Builder->CustomAdTag(std::to_string(m_AdIndex));
    m_Builder->CustomAdTag_Complex("success");
    ListenTo(&adInterface);
    m_Placement->RecordShowTime();
    return true;
}

// Unregisters from the previous interface even if the same one is passed again. Except for null it
// reads m_Builder, so a request must be set.
void AdDisplayer::ListenTo(AdInterface* adInterface) {
    if (AdInterface* previous = std::exchange(m_AdInterface, adInterface)) previous->RemoveAdEventListener(*this);
    if (!adInterface) return;
    adInterface->SetAdEventListener(this);
    adInterface->SetAdSceneId(m_Builder->adTag());
}

void AdDisplayer::OnAdRewardEvent() {
    m_IsRewardSuccess = true;
    CancelWaitAdLoading();
    AdsAnalysisMgr::S()->AddRewardShowCount();
}

void AdDisplayer::OnAdCloseEvent() {
    m_MaskImg->SetEnabled(true);
    // From here on the index means the next interface. After the first ad it goes from 0 to 1;
    // after the second it is 2, which has no name, and the display ends.
    ++m_AdIndex;
    // Read before ShowAD, which lets go of m_AdInterface. If no full-screen handler is found,
    // m_AdArgs keeps what it had.
    const AdHandler* mediated = m_AdInterface->GetAdHandlerByPlatform(kMediationPlatform);
    if (const auto* handler = dynamic_cast<const AdFullScreenHandler*>(mediated)) {
        m_AdArgs = handler->adEventArgs();
    }
    MayAddSecondInterstitial() ? ShowAD() : TryCloseSelfPanel();
}

bool AdDisplayer::MayAddSecondInterstitial() const {
    const std::string_view name = currentAdName();
    // The random draw comes last, so it is made only when a second ad could follow at all.
    return !name.empty() && AdsMgr::S()->GetAdInterface(name) && CustomExtensions::IsAfNonOrganic() &&
           AdsAnalysisMgr::S()->IsSecInterAvaliable();
}

// The running timer doubles as the sign that this display is waiting: the back key and
// RetryIfWaiting both go by it.
void AdDisplayer::StartWaitAdLoading() {
    m_WaitTimer.StartReal({this, [this](int) { RetryIfWaiting(); }},
                          static_cast<float>(m_Placement->data().maxWaitTime));
    m_LoadingRoot->SetActive(true);
    StartAdSpinner(*m_Spinner);
}

// Also called when no wait is on, as by OnClose and the reward event. Killing the tweens is what
// stops the spinner, which otherwise turns forever.
void AdDisplayer::CancelWaitAdLoading() {
    m_WaitTimer.Cancel();
    m_LoadingRoot->SetActive(false);
    Tweens::Kill(*m_Spinner);
}

// Runs when the wait time is up and after a load, whether it succeeded or failed. The index does
// not move, so the same interface is tried again: with a maxWaitTime of 5, an ad not ready after 5
// seconds gets another load request and 5 more seconds.
void AdDisplayer::RetryIfWaiting() {
    // Other units go on loading while an ad shows, and that must not disturb it.
    if (!m_WaitTimer.isStarted()) return;
    CancelWaitAdLoading();
    ShowAD();
}

}  // namespace Dorvi
