#pragma once

#include "services/social/social_adapter.h"

namespace Dorvi {

/// Shares and opens store pages, but has no score boards.
class AndroidSocialAdapter final : public AbstractSDKAdapter, public ISocialAdapter {
public:
    bool supportShare2Social() const override { return true; }
    void ShareTextWithURL(std::string_view title, std::string_view msg, std::string_view url) override;
    void ShareTextWithURLByPackage(std::string_view title, std::string_view msg, std::string_view url,
                                   std::string_view package) override;
    void ShareImage(std::string_view title, std::string_view path) override;

    void OpenMarketRatePage() override;
    void OpenMarketDownloadPage(std::string_view identifyer) override;
    std::string GetMarketDetailPageURL() const override;
    void RecommandApp(std::string_view AppId) override;
};

/// Has score boards and achievements, once the player is authenticated. The table "social_adapter" has their ids.
class IOSSocialAdapter final : public AbstractSDKAdapter, public ISocialAdapter {
public:
    bool supportShare2Social() const override { return true; }
    std::string GetMarketDetailPageURL() const override;

    void ShowLeaderboardUI() override;
    void ReportScore(std::string_view leaderboard, int64_t score) override;
    void ShowAchievmentsUI() override;
    void ReportAchievementsUI(std::string_view achievementID, double progress) override;

private:
    bool DoAdapterInit(const SDKConfig& config, const SDKAdapterConfig* adapterConfig) override;
    void OnAuthenticatedEvent(bool result);

    bool m_GameCenterState = false;
};

/// For a device without a store. A store page counts as shown, so that the player is not asked for a rating again.
class DefauleSocialAdapter final : public AbstractSDKAdapter, public ISocialAdapter {
public:
    void OpenMarketRatePage() override;
    void OpenMarketDownloadPage(std::string_view) override { OpenMarketRatePage(); }
};

}  // namespace Dorvi
