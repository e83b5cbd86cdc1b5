/*
 * Runs the review request in steps on Android: ask the store for review info, launch the flow with
 * it, then count the event if it succeeded. The editor's handler opens a panel instead.
 */
#include "services/social/rate_handler.h"

#include "core/base/log.h"
#include "sdk/device/store.h"
#include "services/analytics/data_analysis_mgr.h"
#include "services/social/social_mgr.h"
#include "ui/panels/ui_mgr.h"

namespace Dorvi::Plugin {
namespace {

void OnReviewEnd(bool success) {
    if (success) DataAnalysisMgr::S()->CustomEvent("c_user_rank");
}

void OnReviewInfo(const Sdk::Store::ReviewInfo& info) {
    // An error ends the flow here, so nothing is launched and `OnReviewEnd` does not run.
    if (info.errorCode != 0) return Log::i("requestFlowOperation:{0}", info.errorCode);
    Sdk::Store::S()->LaunchReviewFlow(info, &OnReviewEnd);
}

}  // namespace

void RateHandler_Android::RequestReview() {
    Sdk::Store::S()->RequestReviewFlow({this, &OnReviewInfo});
}

void RateHandler_Android::OpenRatingPage() {
    SocialMgr::S()->OpenMarketRatePage();
}

void RateHandler_Editor::RequestReview() {
    UIMgr::S()->OpenPanel(EngineUI::RatePanel);
}

void RateHandler_Editor::OpenRatingPage() {
    Log::i("No rating page for editor.");
}

}  // namespace Dorvi::Plugin
