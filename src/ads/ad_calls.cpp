/*
 * Plays full-screen ads for the game and reports the steps from request to reward. PlayAd sends a
 * click event, checks that the interface is ready, sends the ready events and hands the display a
 * result handler that runs the callbacks. The common callback is one file-wide slot shared by
 * every call.
 */
#include "ads/ad_calls.h"

#include "ads/ads_mgr.h"
#include "ads/display/ad_displayer.h"
#include "resources/language/language_table.h"
#include "services/analytics/data_analysis_mgr.h"
#include "ui/panels/built_in/float_message.h"

namespace Dorvi::CustomExtensions {
namespace {

/// The analytics events on the way from a request to its reward.
struct Funnel {
    std::string_view click;
    std::string_view ready[2];
    std::string_view success;
};

constexpr Funnel kRewardFunnel{
    "c_ads_reward_click", {"c_rewardvido_ready", "c_ads_reward_ready"}, "c_ads_reward_succeed"};
constexpr Funnel kInterFunnel{"c_ads_inter_cilck", {"c_inter_ready", "c_ads_inter_ready"}, "c_ads_inter_success"};

Action m_AdShowCommonCallback;

}  // namespace

bool IsAdReady(std::string_view adInterface) {
    // The interface map is empty until the ad data is loaded, so early calls get null here and
    // answer false.
    const AdInterface* found = AdsMgr::S()->GetAdInterface(adInterface);
    return found && found->isAdReady();
}

bool IsMixViewAdReady(std::string_view adPlacement) {
    const AdPlacement* placement = AdsMgr::S()->GetAdPlacement(adPlacement);
    // An unknown placement passes this test; the look-up below then logs it and returns null,
    // which gives false.
    if (placement && !placement->IsTimeShowAble()) return false;
    const AdInterface* first = AdsMgr::S()->GetAdInterfaceByPlacementID(adPlacement);
    return first && first->isAdReady();
}

void SetAdCommonCallback(Action callback) {
    m_AdShowCommonCallback = std::move(callback);
}

void PlayAd(std::string_view tag, Run<bool> callBack, std::string_view inter, std::string_view pId) {
    // The placement picks the event names and the toast, while `inter` decides readiness and the
    // common callback, so callers must pass a pair that belongs together.
    const bool isVideo = pId == kRewardPlacement;
    const Funnel& funnel = isVideo ? kRewardFunnel : kInterFunnel;
    DataAnalysisMgr::S()->CustomEvent(funnel.click, tag);
    if (!IsAdReady(inter)) {
        if (isVideo) FloatMessage::S()->ShowMsg(TDLanguageTable::Get("Tips_NoAds"));
        return;
    }
    for (const std::string_view event : funnel.ready) DataAnalysisMgr::S()->CustomEvent(event, tag);

    // `tag` is copied into a string because the view may be gone when the result arrives;
    // `success` may stay a view, since it points to a literal.
    const auto onResult = [callBack, isCounted = inter != kInterInterface, success = funnel.success,
                           label = std::string(tag)](bool isShowSuccess, bool isRewardSuccess, bool isClickAd,
                                                     const std::string&, const std::string&) {
        // A display that was closed early, and so earned nothing, ends here without a callback or
        // a success event.
        if (!isShowSuccess || !isRewardSuccess) return;
        callBack(isClickAd);
        if (isCounted) m_AdShowCommonCallback();
        DataAnalysisMgr::S()->CustomEvent(success, label);
    };
    AdDisplayer::Builder().SetOnAdShowResultCallback(onResult).SetForceShow(true).SetPlacementID(pId).Show(tag);
}

}  // namespace Dorvi::CustomExtensions
