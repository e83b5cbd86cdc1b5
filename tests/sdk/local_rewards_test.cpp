#include "platform/files/file.h"
#include "sdk/local/local_services.h"
#include "sdk/local/rewards/refusal.h"
#include "sdk/rewards/rewards_strategy.h"
#include "sdk/rewards/rewards_toolbox.h"
#include "sdk/rewards/rewards_users.h"
#include "support/engine/engine_test.h"
#include "support/platform/full_disk.h"

namespace Sdk {
namespace {

using enum RewardsFailure;
using testing::HasSubstr;
using testing::Not;

template <class T>
struct Answer final : IReply<T> {
    void OnSuccess(T t) override { result = std::move(t); }
    void OnFailed(int code, std::string) override { failure = RewardsFailure(code); }

    std::optional<T> result;
    std::optional<RewardsFailure> failure;
};

class LocalRewardsTest : public Testing::EngineTest {
protected:
    static RewardsUserManager& users() { return *RewardsUserManager::S(); }
    static RewardsStrategy& strategy() { return RewardsStrategies::S()->Get(0); }
    static std::filesystem::path ledgerPath() { return Platform::DataFolder::path() / "rewards.json"; }

    template <class T, class Send>
    Answer<T> Ask(Send send) {
        const auto answer = std::make_shared<Answer<T>>();
        send(answer);
        RunFrames(2);
        return *answer;
    }

    UserInfo Visit() {
        return Ask<UserInfo>([](auto reply) { users().RegisterVisitor(reply); }).result.value();
    }
    Answer<MissionResult> Earn(const std::string& mission, std::optional<double> amount = {}) {
        return Ask<MissionResult>([&](auto reply) { strategy().DoMission(mission, amount, reply); });
    }
    Answer<bool> Bind(const std::string& type) {
        return Ask<bool>([&](auto reply) { users().BindWallet(type, "private", reply); });
    }
    Answer<AssetStocks> Draw(const std::string& task, const std::string& payee, const std::string& channel = "PS_W") {
        const GlobalWithdrawInfo info{.payeeAccount = payee, .walletChannel = channel};
        return Ask<AssetStocks>([&](auto reply) { strategy().GlobalWithdraw(task, info, reply); });
    }
    WalletStatement Statement() {
        return Ask<WalletStatement>([](auto reply) { users().GetWalletStatement("ps", reply); }).result.value();
    }
};

TEST_F(LocalRewardsTest, AWithdrawalNeedsAUserATaskAndABoundWallet) {
    EXPECT_EQ(Draw("dailydraw", "nobody").failure, UnknownUser);
    const std::string id = Visit().id;
    EXPECT_EQ(Draw("dailydraw", id).failure, WalletNotBound);
    EXPECT_EQ(Bind("shoebox").failure, UnknownWallet);
    EXPECT_EQ(Bind("ps").result, true);
    EXPECT_EQ(Draw("dailydraw", id, "OTHER").failure, UnknownWallet);
    EXPECT_EQ(Draw("dailydraw", "somebody else").failure, UnknownUser);
    EXPECT_EQ(Draw("jackpot", id).failure, UnknownTask);
    EXPECT_EQ(Draw("large", id).failure, NotEnough);
    LocalServices::S().rewardsOnline = false;
    EXPECT_EQ(Draw("dailydraw", id).failure, Offline);
    LocalServices::S().rewardsOnline = true;
    EXPECT_EQ(Statement().paymentCount, 0);

    EXPECT_TRUE(Draw("dailydraw", id).result);
    EXPECT_EQ(Statement().balance, 10);
}

TEST_F(LocalRewardsTest, MissionsPayWithinTheirLimitsWhichEndAtMidnight) {
    Visit();
    for (const double amount : {0.0, -1.0, 1001.0, std::nan("")}) EXPECT_EQ(Earn("coins", amount).failure, BadRequest);
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(Earn("coins").result.value().prizeTotal, i * 1000);
    EXPECT_EQ(Earn("coins").failure, LimitReached);
    const auto drawBank = [](auto reply) { RewardsToolbox::S()->PiggyBankWithdraw(1030, reply); };
    EXPECT_EQ(Ask<bool>(drawBank).failure, LimitReached);

    m_Clock.SetNow(Platform::DateTime(2026, 3, 2));
    const auto custom = [](auto reply) { strategy().DoCustomRulesMission("coins", "ad-1", reply); };
    EXPECT_EQ(Ask<MissionResult>(custom).result.value().prizeTotal, 6000);
    EXPECT_EQ(Ask<MissionResult>(custom).failure, LimitReached);
    const auto progress =
        Ask<std::vector<MissionProgress>>([](auto reply) { strategy().QueryProgress({"coins"}, reply); });
    EXPECT_EQ(progress.result.value().at(0).timesToday, 1);
    EXPECT_EQ(progress.result.value().at(0).timesInAll, 6);
}

TEST_F(LocalRewardsTest, LoginsFindTheirUserAgainAndNothingPrivateIsStored) {
    const UserInfo visitor = Visit();
    EXPECT_TRUE(visitor.isNew);
    Bind("ps");
    Earn("drawp");
    EXPECT_TRUE(Ask<bool>([](auto reply) {
                    strategy().Withdraw("large", {"private", "private", "private"}, reply);
                }).result);

    const auto logIn = [](auto reply) { users().RegisterWithWechat("app", "private", reply); };
    const std::string other = Ask<UserInfo>(logIn).result.value().id;
    EXPECT_NE(other, visitor.id);
    EXPECT_EQ(Ask<UserInfo>(logIn).result.value().id, other);
    Earn("coins");
    const auto rank = [](auto reply) { RewardsUser::S()->GetUserRanking(1, 0, "金币", reply); };
    EXPECT_EQ(Ask<std::vector<UserInfo>>(rank).result.value().at(0).id, other);

    EXPECT_EQ(Visit().id, visitor.id);
    EXPECT_FALSE(Visit().isNew);
    const auto bindTaken = [](auto reply) { users().StartBindAccount("wechat", "app", "private", reply); };
    EXPECT_EQ(Ask<UserInfo>(bindTaken).failure, AccountTaken);
    EXPECT_THAT(Platform::ReadFile(ledgerPath()).value(), Not(HasSubstr("private")));
}

TEST_F(LocalRewardsTest, ARequestThatCannotBeStoredFailsAndChangesNothing) {
    Visit();
    {
        const Testing::FullDisk fullDisk;
        ExpectWarning("Analytics are not being recorded");  // The journal of the request can't be written either.
        EXPECT_EQ(Earn("coins").failure, ServiceError);
    }
    EXPECT_EQ(Earn("coins").result.value().prizeTotal, 1000);
}

TEST_F(LocalRewardsTest, DamagedRecordsAreKeptAsideAndThePlayerStillHasAnAccount) {
    Platform::ReplaceFile(ledgerPath(), R"({"accounts": 3)");
    ExpectWarning("damaged");
    const auto known = Ask<UserInfo>([](auto reply) { users().GetUserInfo(reply); });
    ASSERT_TRUE(known.result);
    EXPECT_EQ(Visit().id, known.result->id);
    EXPECT_THAT(*Platform::ReadFile(ledgerPath()), HasSubstr(known.result->id));
    EXPECT_EQ(Platform::ReadFile(ledgerPath().string() + ".damaged"), R"({"accounts": 3)");
}

// A number beyond any double does not parse, so what is left to mend is below zero.
TEST_F(LocalRewardsTest, StoredAmountsBelowZeroAreSetToZeroAndTheRestKept) {
    Platform::ReplaceFile(ledgerPath(), R"({"currentUserId": "local-1", "accounts": [{"user": {"id": "local-1"},
        "assets": {"stocks": [{"name": "金币", "amount": -5}, {"name": "现金", "amount": 7.5}]},
        "missions": [{"taskId": "coins", "timesToday": -2, "timesInAll": 3}],
        "sect": {"generated": 4, "reward": -1000000000}}]})");
    for (const char* field : {"stock of 金币 of local-1 was -5", "count today of coins of local-1 was -2",
                              "contribution in hand of local-1 was -1000000000"}) {
        ExpectWarning(field);
    }
    const AssetStocks stocks =
        Ask<AssetInfo>([](auto reply) { strategy().QueryAssetInfo(reply); }).result.value().stocks;
    std::vector<std::pair<std::string, double>> held;
    for (const AssetStock& stock : stocks) held.emplace_back(stock.name, stock.amount);
    EXPECT_THAT(held, testing::UnorderedElementsAre(std::pair<std::string, double>{"金币", 0},
                                                    std::pair<std::string, double>{"现金", 7.5}));
    const auto progress = Ask<std::vector<MissionProgress>>([](auto reply) {
                              strategy().QueryProgress({"coins"}, reply);
                          }).result.value();
    ASSERT_EQ(progress.size(), 1u);
    EXPECT_EQ(progress[0].timesToday, 0);
    EXPECT_EQ(progress[0].timesInAll, 3);
}

}  // namespace
}  // namespace Sdk
