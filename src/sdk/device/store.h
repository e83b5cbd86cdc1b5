#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "sdk/service.h"

namespace Sdk {

/// The application store.
class Store : public Service<Store> {
public:
    struct ReviewInfo {
        /// 0 for none.
        int errorCode = 0;
        std::string ticket;
    };

    static std::unique_ptr<Store> MakeDefault();

    virtual void OpenMarket(std::string_view appId) = 0;

    virtual void RequestReviewFlow(Callback<void(const ReviewInfo&)> onInfo) = 0;
    /// Success says only that the flow ran, not that a form was shown.
    virtual void LaunchReviewFlow(const ReviewInfo& info, Callback<void(bool success)> onEnd) = 0;
};

/// The platform's score boards and achievements.
class GameCenter : public Service<GameCenter> {
public:
    using Listener = Callback<void(bool success)>;

    static std::unique_ptr<GameCenter> MakeDefault();

    virtual bool hasLocalUser() const = 0;
    virtual bool isAuthenticated() const = 0;
    virtual void Authenticate(Listener listener) = 0;

    virtual void ShowLeaderboard() = 0;
    virtual void ShowAchievements() = 0;
    virtual void ReportScore(std::string_view board, int64_t score, Listener listener) = 0;
    virtual void ReportProgress(std::string_view achievement, double progress, Listener listener) = 0;
};

}  // namespace Sdk
