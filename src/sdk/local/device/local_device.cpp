// What would open another application or reach the player outside the game is only written into the journal.

#include "sdk/device/notifications.h"
#include "sdk/device/sharing.h"
#include "sdk/device/store.h"
#include "sdk/local/answers.h"
#include "sdk/local/journal.h"

namespace Sdk {
namespace {

void Succeed(const Callback<void(bool)>& listener) {
    Answers::Post([listener] { listener(true); });
}

class LocalSharing final : public Sharing {
public:
    void ShareText(std::string_view title, std::string_view text, std::string_view package) override {
        Journal::Record("share", "text", {{"title", title}, {"text", text}, {"package", package}});
    }
    void SharePicture(std::string_view title, std::string_view path) override {
        Journal::Record("share", "picture", {{"title", title}, {"path", path}});
    }
    void OpenUrl(std::string_view url) override { Journal::Record("share", "open_url", {{"url", url}}); }
};

class LocalStore final : public Store {
public:
    void OpenMarket(std::string_view appId) override { Journal::Record("store", "open_market", {{"appId", appId}}); }

    void RequestReviewFlow(Callback<void(const ReviewInfo&)> onInfo) override {
        Answers::Post([onInfo] { onInfo({.ticket = "local"}); });
    }
    void LaunchReviewFlow(const ReviewInfo&, Callback<void(bool)> onEnd) override {
        Journal::Record("store", "review");
        Succeed(onEnd);
    }
};

class LocalGameCenter final : public GameCenter {
public:
    bool hasLocalUser() const override { return true; }
    bool isAuthenticated() const override { return m_IsAuthenticated; }
    void Authenticate(Listener listener) override {
        Answers::Post({this, [this, listener] { listener(m_IsAuthenticated = true); }});
    }

    void ShowLeaderboard() override { Journal::Record(kName, "show_leaderboard"); }
    void ShowAchievements() override { Journal::Record(kName, "show_achievements"); }
    void ReportScore(std::string_view board, int64_t score, Listener listener) override {
        Journal::Record(kName, "score", {{"board", board}, {"score", score}});
        Succeed(listener);
    }
    void ReportProgress(std::string_view achievement, double progress, Listener listener) override {
        Journal::Record(kName, "progress", {{"achievement", achievement}, {"progress", progress}});
        Succeed(listener);
    }

private:
    static constexpr std::string_view kName = "game_center";

    bool m_IsAuthenticated = false;
};

class LocalNotifications final : public Notifications {
public:
    void RegisterChannel(const Channel& channel) override {
        Journal::Record("notifications", "channel",
                        {{"id", channel.id},
                         {"name", channel.name},
                         {"description", channel.description},
                         {"importance", static_cast<int>(channel.importance)}});
    }

    void Send(const Notification& notification, std::string_view channelId) override {
        Platform::Json::Object params{{"channel", channelId},
                                      {"title", notification.title},
                                      {"text", notification.text},
                                      {"time", notification.fireTime.ToString("yyyy-MM-dd HH:mm:ss")}};
        if (const auto interval = notification.repeatInterval) {
            params.emplace_back("repeatSeconds", interval->totalSeconds());
        }
        if (!notification.smallIcon.empty()) params.emplace_back("icon", notification.smallIcon);
        Journal::Record("notifications", "schedule", std::move(params));
    }
};

}  // namespace

std::unique_ptr<Sharing> Sharing::MakeDefault() {
    return std::make_unique<LocalSharing>();
}

std::unique_ptr<Store> Store::MakeDefault() {
    return std::make_unique<LocalStore>();
}

std::unique_ptr<GameCenter> GameCenter::MakeDefault() {
    return std::make_unique<LocalGameCenter>();
}

std::unique_ptr<Notifications> Notifications::MakeDefault() {
    return std::make_unique<LocalNotifications>();
}

}  // namespace Sdk
