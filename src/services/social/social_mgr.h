#pragma once

#include <memory>
#include <optional>

#include "core/base/singleton.h"
#include "engine/base/value.h"
#include "services/social/social_adapter.h"

namespace Dorvi {

/// Shares, opens store pages and reports scores through the device's adapter, and keeps the books on total play time,
/// shares and when to ask for a rating. Before `Init` the device can do nothing.
class SocialMgr final : public TSingleton<SocialMgr>, public ISocialAdapter {
public:
    /// Targets for `ShareTextWithURLByPackage`.
    static constexpr std::string_view ANDROID_FACEBOOK_PACKAGE = "com.facebook.katana";
    static constexpr std::string_view ANDROID_INSTAGRAM_PACKAGE = "com.instagram.android";
    static constexpr std::string_view ANDROID_TWITTER_PACKAGE = "com.twitter.android";

    SocialMgr();

    void Init();

    bool supportShare2Social() const override { return m_Adapter->supportShare2Social(); }
    void ShareTextWithURL(std::string_view title, std::string_view msg, std::string_view url) override;
    void ShareTextWithURLByPackage(std::string_view title, std::string_view msg, std::string_view url,
                                   std::string_view package) override;
    /// `OnShareImageFinish` follows after a few seconds. It does not count as a share.
    void ShareImage(std::string_view title, std::string_view path) override;
    /// How many texts were ever shared.
    int GetShareTime() const;

    void OpenMarketRatePage() override;
    void OpenMarketDownloadPage(std::string_view identifyer) override;
    std::string GetMarketDetailPageURL() const override { return m_Adapter->GetMarketDetailPageURL(); }
    void RecommandApp(std::string_view AppId) override { m_Adapter->RecommandApp(AppId); }

    void ShowLeaderboardUI() override { m_Adapter->ShowLeaderboardUI(); }
    void ReportScore(std::string_view leaderboard, int64_t score) override;
    void ShowAchievmentsUI() override { m_Adapter->ShowAchievmentsUI(); }
    void ReportAchievementsUI(std::string_view achievementID, double progress) override;

    void NotificationMessage(std::string_view title, std::string_view message, Platform::DateTime newDate) override;
    void CleanNotification() override { m_Adapter->CleanNotification(); }

    /// Seconds in the foreground, over all runs.
    float GetGameTotalPlayingTime() const;
    /// Whether twenty minutes of play have passed since the rate panel last opened, and the player has not rated.
    bool NeedShowRatePanel() const;
    void RecordOpenRatePanel();
    /// Notes that the store's rating page was shown, after which the player is never asked again.
    void RecordShowRatePanel();

    /// One of the numbered texts under `prefix` in the table "social_adapter", in the player's language where it has
    /// those. Nothing, with an error in the log, when it has none.
    std::optional<std::string> GetRandomLanguageConfig(std::string_view prefix) const;

    /// The manager speaks the adapter's language but has no settings of its own: these two throw.
    int GetPriorityScore() const override;
    bool InitWithConfig(const SDKConfig& config, const SDKAdapterConfig* adapterConfig) override;

private:
    void OnApplicationFocusChange(int key, const Args& args);
    void RecordTextShare();

    std::unique_ptr<ISocialAdapter> m_Adapter;
    /// The clock second at which this stretch of play began.
    int64_t m_StartRunningSecond = 0;
};

}  // namespace Dorvi
