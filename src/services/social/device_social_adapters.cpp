/*
 * Carries out sharing, store pages and score boards through the device's own services. The Android
 * adapter sends both text shares through one method and builds store pages from an escaped id. The
 * iOS adapter signs in to Game Center first, and its boards and achievements stay silent until
 * that has succeeded.
 */
#include "services/social/device_social_adapters.h"

#include "platform/net/http_message.h"
#include "resources/tables/framework/social_adapter_table.h"
#include "sdk/device/sharing.h"
#include "sdk/device/store.h"
#include "services/config/sdk_config.h"
#include "services/social/open_url.h"
#include "services/social/social_mgr.h"

namespace Dorvi {
namespace {

// Escaping keeps the whole id in one query value: with a raw "a&b" the value would end at "a".
std::string MarketPageOf(std::string_view identifyer) {
    return fmt::format("market://details?id={0}", Platform::EscapeUrl(identifyer));
}

}  // namespace

void AndroidSocialAdapter::ShareTextWithURL(std::string_view title, std::string_view msg, std::string_view url) {
    ShareTextWithURLByPackage(title, msg, url, {});
}

void AndroidSocialAdapter::ShareTextWithURLByPackage(std::string_view title, std::string_view msg, std::string_view url,
                                                     std::string_view package) {
    // The message and the address travel as one text, with a line break between them.
    Sdk::Sharing::S()->ShareText(title, fmt::format("{}\n{}", msg, url), package);
}

void AndroidSocialAdapter::ShareImage(std::string_view title, std::string_view path) {
    Sdk::Sharing::S()->SharePicture(title, path);
}

void AndroidSocialAdapter::OpenMarketRatePage() {
    OpenUrl(GetMarketDetailPageURL());
}

void AndroidSocialAdapter::OpenMarketDownloadPage(std::string_view identifyer) {
    OpenUrl(MarketPageOf(identifyer));
}

std::string AndroidSocialAdapter::GetMarketDetailPageURL() const {
    return MarketPageOf(SDKConfig::S()->bundleID());
}

void AndroidSocialAdapter::RecommandApp(std::string_view AppId) {
    Sdk::Store::S()->OpenMarket(AppId);
}

// True means only that signing in has begun. Without a local user it gives false and no sign-in is
// started.
bool IOSSocialAdapter::DoAdapterInit(const SDKConfig&, const SDKAdapterConfig*) {
    if (!Sdk::GameCenter::S()->hasLocalUser()) return false;
    Sdk::GameCenter::S()->Authenticate({this, &IOSSocialAdapter::OnAuthenticatedEvent});
    return true;
}

void IOSSocialAdapter::OnAuthenticatedEvent(bool result) {
    // The state comes from Game Center itself, and `result` is only logged.
    m_GameCenterState = Sdk::GameCenter::S()->isAuthenticated();
    Log::i("[GameCenter]OnAuthenticatedEvent:{0} Auth:{1}", result, m_GameCenterState);
}

std::string IOSSocialAdapter::GetMarketDetailPageURL() const {
    return MarketPageOf(SDKConfig::S()->iosAppID);
}

void IOSSocialAdapter::ShowLeaderboardUI() {
    if (!m_GameCenterState) return Log::i("GameCenter Not Auth Now.");
    Sdk::GameCenter::S()->ShowLeaderboard();
}

// `leaderboard` is the key of a table row, and the row's `param1` is the id that Game Center gets.
// A missing key, row or id ends in the log, and nothing is sent.
void IOSSocialAdapter::ReportScore(std::string_view leaderboard, int64_t score) {
    if (!m_GameCenterState) return;
    if (leaderboard.empty()) return Log::e("Invalid Leaderboard.");
    const TDSocialAdapter* board = TDSocialAdapterTable::Find(leaderboard);
    if (!board) return Log::w("Not Find Leaderboard Data:{0}", leaderboard);
    if (board->param1.empty()) return Log::w("Invalid GameCenter leaderboard Config");

    // The score is handed over without waiting: the callback merely logs how it went.
    Sdk::GameCenter::S()->ReportScore(board->param1, score,
                                      [](bool result) { Log::i("[GameCenter]OnReportScoreEvent:{0}", result); });
}

void IOSSocialAdapter::ShowAchievmentsUI() {
    if (m_GameCenterState) Sdk::GameCenter::S()->ShowAchievements();
}

// Unlike a leaderboard, the achievement's id goes to Game Center as given, with no look-up in the
// table.
void IOSSocialAdapter::ReportAchievementsUI(std::string_view achievementID, double progress) {
    if (!m_GameCenterState) return;
    Sdk::GameCenter::S()->ReportProgress(
        achievementID, progress, [](bool result) { Log::i("[GameCenter]OnReportAchievementsEvent:{0}", result); });
}

void DefauleSocialAdapter::OpenMarketRatePage() {
    SocialMgr::S()->RecordShowRatePanel();
}

}  // namespace Dorvi
