#include <cctype>

#include <fmt/core.h>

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

// Keeps whichever reply came. If neither member is set, no reply has arrived, so a test that
// compares with a failure also notices silence.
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

    // Sends one request and waits for its reply. The reply object is shared with the service
    // because the answer comes in a later frame, and two frames are enough for it. The caller gets
    // a copy, so a reply after that would go unnoticed.
    template <class T, class Send>
    Answer<T> Ask(Send send) {
        const auto answer = std::make_shared<Answer<T>>();
        send(answer);
        RunFrames(2);
        return *answer;
    }

    // Registers the visitor and makes that account the current one. A refusal leaves the result
    // empty, so value() throws and the test fails here.
    UserInfo Visit() {
        return Ask<UserInfo>([](auto reply) { users().RegisterVisitor(reply); }).result.value();
    }
    // Without an amount the mission pays its own prize, which is 1000 for "coins".
    Answer<MissionResult> Earn(const std::string& mission, std::optional<double> amount = {}) {
        return Ask<MissionResult>([&](auto reply) { strategy().DoMission(mission, amount, reply); });
    }
    Answer<bool> Bind(const std::string& type) {
        return Ask<bool>([&](auto reply) { users().BindWallet(type, "private", reply); });
    }
    // The parameters default to what a bound "ps" wallet needs, so a test varies one of them at a
    // time.
    Answer<AssetStocks> Draw(const std::string& task, const std::string& payee, const std::string& channel = "PS_W") {
        const GlobalWithdrawInfo info{.payeeAccount = payee, .walletChannel = channel};
        return Ask<AssetStocks>([&](auto reply) { strategy().GlobalWithdraw(task, info, reply); });
    }
    WalletStatement Statement() {
        return Ask<WalletStatement>([](auto reply) { users().GetWalletStatement("ps", reply); }).result.value();
    }
};

TEST_F(LocalRewardsTest, AWithdrawalNeedsAUserATaskAndABoundWallet) {
    // Nobody is registered yet, so the request fails before the task or the wallet counts.
    EXPECT_EQ(Draw("dailydraw", "nobody").failure, UnknownUser);
    const std::string id = Visit().id;
    // From here on, one condition is put right or broken at a time, so that each refusal has a
    // single cause.
    EXPECT_EQ(Draw("dailydraw", id).failure, WalletNotBound);
    EXPECT_EQ(Bind("shoebox").failure, UnknownWallet);
    EXPECT_EQ(Bind("ps").result, true);
    EXPECT_EQ(Draw("dailydraw", id, "OTHER").failure, UnknownWallet);
    EXPECT_EQ(Draw("dailydraw", "somebody else").failure, UnknownUser);
    EXPECT_EQ(Draw("jackpot", id).failure, UnknownTask);
    EXPECT_EQ(Draw("large", id).failure, NotEnough);
    LocalServices::S().rewardsOnline = false;
    // The same request succeeds below once the service is online again, so nothing but the switch
    // refuses it.
    EXPECT_EQ(Draw("dailydraw", id).failure, Offline);
    LocalServices::S().rewardsOnline = true;
    // None of the refused withdrawals may leave a payment in the statement.
    EXPECT_EQ(Statement().paymentCount, 0);

    EXPECT_TRUE(Draw("dailydraw", id).result);
    EXPECT_EQ(Statement().balance, 10);
}

TEST_F(LocalRewardsTest, MissionsPayWithinTheirLimitsWhichEndAtMidnight) {
    Visit();
    // Zero, a negative amount, one above the usual 1000, and NaN. NaN needs a check of its own,
    // because it compares false with any limit and would slip past a plain "too large" test.
    for (const double amount : {0.0, -1.0, 1001.0, std::nan("")}) EXPECT_EQ(Earn("coins", amount).failure, BadRequest);
    // prizeTotal is the running total, so five missions give 1000 up to 5000, and the sixth of the
    // day is refused.
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(Earn("coins").result.value().prizeTotal, i * 1000);
    EXPECT_EQ(Earn("coins").failure, LimitReached);
    const auto drawBank = [](auto reply) { RewardsToolbox::S()->PiggyBankWithdraw(1030, reply); };
    EXPECT_EQ(Ask<bool>(drawBank).failure, LimitReached);

    // Exactly midnight of a new day, which is enough to start the daily count again.
    m_Clock.SetNow(Platform::DateTime(2026, 3, 2));
    const auto custom = [](auto reply) { strategy().DoCustomRulesMission("coins", "ad-1", reply); };
    // The total carries on over midnight: 5000 + 1000.
    EXPECT_EQ(Ask<MissionResult>(custom).result.value().prizeTotal, 6000);
    // The second request is refused although the day has counted just one mission, where five
    // plain ones are allowed.
    EXPECT_EQ(Ask<MissionResult>(custom).failure, LimitReached);
    const auto progress =
        Ask<std::vector<MissionProgress>>([](auto reply) { strategy().QueryProgress({"coins"}, reply); });
    // Five on the first day and one on the second make six in all. The refused requests are not
    // counted.
    EXPECT_EQ(progress.result.value().at(0).timesToday, 1);
    EXPECT_EQ(progress.result.value().at(0).timesInAll, 6);
}

TEST_F(LocalRewardsTest, LoginsFindTheirUserAgainAndNothingPrivateIsStored) {
    const UserInfo visitor = Visit();
    EXPECT_TRUE(visitor.isNew);
    Bind("ps");
    // The withdrawal below needs a balance; with nothing earned, "large" is refused as NotEnough
    // in the first test.
    Earn("drawp");
    EXPECT_TRUE(Ask<bool>([](auto reply) {
                    strategy().Withdraw("large", {"private", "private", "private"}, reply);
                }).result);

    // The secret is the same word as for the wallet and the withdrawal, so a single search of the
    // ledger at the end covers them all.
    const auto logIn = [](auto reply) { users().RegisterWithWechat("app", "private", reply); };
    // The login opens an account of its own and makes it the current one, apart from the
    // visitor's.
    const std::string other = Ask<UserInfo>(logIn).result.value().id;
    EXPECT_NE(other, visitor.id);
    EXPECT_EQ(Ask<UserInfo>(logIn).result.value().id, other);
    // The coins go to the account that has just logged in, which puts it at the head of the
    // ranking by 金币.
    Earn("coins");
    const auto rank = [](auto reply) { RewardsUser::S()->GetUserRanking(1, 0, "金币", reply); };
    EXPECT_EQ(Ask<std::vector<UserInfo>>(rank).result.value().at(0).id, other);

    // Registering as a visitor goes back to the visitor's first account instead of opening a
    // third, and it no longer counts as new.
    EXPECT_EQ(Visit().id, visitor.id);
    EXPECT_FALSE(Visit().isNew);
    const auto bindTaken = [](auto reply) { users().StartBindAccount("wechat", "app", "private", reply); };
    // The current user is the visitor again, and the login already belongs to the other account,
    // so it can't be bound here.
    EXPECT_EQ(Ask<UserInfo>(bindTaken).failure, AccountTaken);
    EXPECT_THAT(Platform::ReadFile(ledgerPath()).value(), Not(HasSubstr("private")));
}

TEST_F(LocalRewardsTest, ARequestThatCannotBeStoredFailsAndChangesNothing) {
    Visit();
    {
        // The disk counts as full until the end of this block, so the ledger can't be written.
        const Testing::FullDisk fullDisk;
        ExpectWarning("Analytics are not being recorded");  // The journal of the request can't be written either.
        EXPECT_EQ(Earn("coins").failure, ServiceError);
    }
    // The total is 1000 and not 2000, so the prize of the failed request was taken back in memory
    // too, not just left out of the file.
    EXPECT_EQ(Earn("coins").result.value().prizeTotal, 1000);
}

TEST_F(LocalRewardsTest, DamagedRecordsAreKeptAsideAndThePlayerStillHasAnAccount) {
    // The text is cut off and doesn't parse, unlike the ledgers further down, which parse but hold
    // bad numbers.
    Platform::ReplaceFile(ledgerPath(), R"({"accounts": 3)");
    ExpectWarning("damaged");
    // No Visit comes first: asking for the user must be enough to get an account after the old
    // records are lost.
    const auto known = Ask<UserInfo>([](auto reply) { users().GetUserInfo(reply); });
    ASSERT_TRUE(known.result);
    // The visitor is given that same account, so the replacement is a lasting one, and it is
    // already in the new ledger.
    EXPECT_EQ(Visit().id, known.result->id);
    EXPECT_THAT(*Platform::ReadFile(ledgerPath()), HasSubstr(known.result->id));
    // The old text is kept unchanged beside the ledger, because writing the new one would
    // otherwise destroy it.
    EXPECT_EQ(Platform::ReadFile(ledgerPath().string() + ".damaged"), R"({"accounts": 3)");
}

// A number beyond any double does not parse, so what is left to mend is below zero. Each amount or count that the
// records store is set to 0 with a warning that names it, and the rest is kept: here each record keeps the field that
// is not broken beside it, and a mission of its own is saved with the mended one.
struct BrokenAmount {
    // Ends the test's name, so it must be unique and made of letters and digits.
    const char* name;
    /// Members of the account.
    const char* account;
    // The middle of the expected message: which record it is, whose, and the number it held.
    const char* warning;
    /// Where the mended record lies in the account, and what it then holds.
    std::vector<std::string> path;
    // Written as JSON, since a case may expect a whole list or a single number.
    const char* mended;
};

// Runs the one test below once for each BrokenAmount, with a fresh fixture each time.
class MendedAmountsTest : public LocalRewardsTest, public testing::WithParamInterface<BrokenAmount> {};

TEST_P(MendedAmountsTest, IsSetToZeroAndTheRestKept) {
    const BrokenAmount& broken = GetParam();
    // Doubled braces stand for single ones in the format, and the one plain pair takes the case's
    // members. They land beside "user" in the only account, which is also the current one, so the
    // mission below pays into the mended records.
    Platform::ReplaceFile(ledgerPath(), fmt::format(R"({{"currentUserId": "local-1", "accounts": [{{"user": {{"id":
        "local-1"}}, {}}}]}})",
                                                    broken.account));
    ExpectWarning(fmt::format("The rewards service's {} and is set to 0", broken.warning));
    // A mission that pays is what writes the records again.
    ASSERT_TRUE(Earn("coins").result);
    // Reads the file again rather than asking the service, so the check is on what was stored.
    Platform::Json held = Platform::Json::Parse(*Platform::ReadFile(ledgerPath()))["accounts"].At(0);
    for (const std::string& step : broken.path) {
        // A step that starts with a digit is an index and any other is a key: "missions", "0" is
        // the first mission. The cast is needed because isdigit is undefined for negative values,
        // which a plain char may hold.
        held = std::isdigit(static_cast<unsigned char>(step[0])) ? held.At(std::stoul(step)) : held[step];
    }
    // Parsed values are compared, so blanks and line breaks in the expected text don't matter.
    EXPECT_EQ(held, Platform::Json::Parse(broken.mended));
}

// The empty first argument leaves the names without a prefix, and the function at the end takes
// them from the cases. Expected values include what the test itself adds: Stock gains 1000 金币 from
// the mission that makes the service write. For the two counts, the missing lastTime is written as
// 0, and index 0 is still the broken mission because "coins" is stored after it. Where there is
// room, a sound record stands beside the broken one to show that mending doesn't touch it.
INSTANTIATE_TEST_SUITE_P(
    , MendedAmountsTest,
    testing::Values(
        BrokenAmount{
            "Stock",
            R"("assets": {"stocks": [{"name": "钻石", "amount": -5}, {"name": "现金", "amount": 7.5}]})",
            "stock of 钻石 of local-1 was -5",
            {"assets", "stocks"},
            R"([{"name": "钻石", "amount": 0}, {"name": "现金", "amount": 7.5}, {"name": "金币", "amount": 1000}])"},
        BrokenAmount{"Withdrawal",
                     R"("assets": {"withdrawRecords": [{"taskId": "a", "rewardAmount": -2, "wallet": "ps", "time": 5},
                        {"taskId": "b", "rewardAmount": 3, "wallet": "ps", "time": 6}]})",
                     "withdrawal of a of local-1 was -2",
                     {"assets", "withdrawRecords"},
                     R"([{"taskId": "a", "rewardAmount": 0, "wallet": "ps", "time": 5},
                        {"taskId": "b", "rewardAmount": 3, "wallet": "ps", "time": 6}])"},
        BrokenAmount{"CountToday",
                     R"("missions": [{"taskId": "other", "timesToday": -2, "timesInAll": 3}])",
                     "count today of other of local-1 was -2",
                     {"missions", "0"},
                     R"({"taskId": "other", "timesToday": 0, "timesInAll": 3, "lastTime": 0})"},
        BrokenAmount{"CountInAll",
                     R"("missions": [{"taskId": "other", "timesToday": 2, "timesInAll": -3}])",
                     "count of other of local-1 was -3",
                     {"missions", "0"},
                     R"({"taskId": "other", "timesToday": 2, "timesInAll": 0, "lastTime": 0})"},
        BrokenAmount{"PiggyBank",
                     R"("piggyBanks": [{"id": 4, "prizeAmount": -1, "toPrizeAmount": 2}])",
                     "piggy bank 4 of local-1 was -1",
                     {"piggyBanks", "0", "prizeAmount"},
                     "0"},
        BrokenAmount{"Generated",
                     R"("sect": {"generated": -4, "unclaimed": 2})",
                     "generated contribution of local-1 was -4",
                     {"sect", "generated"},
                     "0"},
        BrokenAmount{"Unclaimed",
                     R"("sect": {"generated": 2, "unclaimed": -4})",
                     "unclaimed contribution of local-1 was -4",
                     {"sect", "unclaimed"},
                     "0"},
        BrokenAmount{"InHand",
                     R"("sect": {"generated": 4, "reward": -1000000000})",
                     "contribution in hand of local-1 was -1000000000",
                     {"sect", "reward"},
                     "0"},
        BrokenAmount{"CollectedOnADay",
                     R"("sect": {"collectedByDay": {"2026-03-01": -6, "2026-03-02": 6}})",
                     "contribution collected on 2026-03-01 of local-1 was -6",
                     {"sect", "collectedByDay"},
                     R"({"2026-03-01": 0, "2026-03-02": 6})"},
        BrokenAmount{"ClaimedAward",
                     R"("sect": {"claimedAwards": [{"level": 1, "awardType": 2, "awardAmount": -7}]})",
                     "claimed award of local-1 was -7",
                     {"sect", "claimedAwards"},
                     R"([{"level": 1, "awardType": 2, "awardAmount": 0}])"},
        BrokenAmount{"RedPacket",
                     R"("sect": {"redPackets": [{"amount": -8, "time": 9}, {"amount": 8, "time": 10}]})",
                     "red packet of local-1 was -8",
                     {"sect", "redPackets"},
                     R"([{"amount": 0, "time": 9}, {"amount": 8, "time": 10}])"}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace Sdk
