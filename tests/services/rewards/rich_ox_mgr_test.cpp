/*
 * Checks the life of the rewards manager: the start, the login with its chain of fetches, the
 * restart over saved data, and the order in which handlers run. LogIn brings the manager to the
 * ready state, and Restart puts a new one in its place while the local service keeps its ledger.
 * Events and the callers' answers go into one m_Trace, so that their relative order can be
 * compared, and TakeTrace runs the frames that deliver them and empties the trace for the next
 * request.
 */
#include <thread>

#include "sdk/local/rewards/rewards_server.h"
#include "services/rewards/rich_ox_save_data.h"
#include "support/services/rewards_test.h"

namespace Dorvi {
namespace {

using Sdk::AssetStocks;
using Sdk::MissionResult;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class RichOXMgrTest : public Testing::RewardsTest {
protected:
    void Earn(const std::string& mission) {
        ASSERT_TRUE(Ask<MissionResult>([&](auto done) { ox().DoMission(mission, done); }).success);
    }

    template <class T>
    OXHandler<T> Caller() {
        return [this](const auto&) { m_Trace.emplace_back("caller"); };
    }

    std::vector<std::string> TakeTrace() {
        RunFrames(kChainFrames);
        return std::exchange(m_Trace, {});
    }

    /// The next run of the application, over the same saved record and the same service.
    static void Restart() { RichOXMgr::ResetInstance()->Init(); }
};

TEST_F(RichOXMgrTest, AnAnswerFromAnotherThreadArrivesOnTheMainOneAndAThrowEndsIt) {
    std::vector<std::thread::id> heardOn;
    const auto hear = [&](const OXRespond<bool>& respond) {
        // Success tells that the request went through, and result is the answer itself, so a false
        // result in a successful answer must reach the handler as such.
        EXPECT_TRUE(respond.success);
        EXPECT_FALSE(respond.result);
        heardOn.push_back(std::this_thread::get_id());
    };
    const auto fail = [](const OXRespond<bool>&) { throw std::runtime_error("broken"); };
    const Sdk::Reply<bool> reply = OXRequest<bool>("Good", hear);
    // The thread is joined, so the answer has been given by the time heardOn is found empty: it
    // waits for a frame of the main thread.
    std::thread([&] { reply->OnSuccess(false); }).join();
    // Handlers run in the order given. The throw of the first ends the rest, so hear adds nothing
    // for Bad and heardOn holds the one entry from Good.
    OXRequest<bool>("Bad", fail, hear)->OnSuccess(false);
    EXPECT_THAT(heardOn, IsEmpty());

    ExpectError("ox_callback_error:Bad/broken");
    RunFrames(2);
    EXPECT_THAT(heardOn, ElementsAre(std::this_thread::get_id()));
}

TEST_F(RichOXMgrTest, AVisitorLoginStartsTheChainAndTheNextRunFindsTheUser) {
    TraceEvents();
    LogIn();
    const std::string id = ox().userInfo().id;
    EXPECT_THAT(TakeTrace(), ElementsAre("OnUserInfoRefresh", "OnNormalStrategyFetched", "OnRichOXReady",
                                         "OnUserAssetInfoUpdate", "OnPiggyBankRefresh"));
    EXPECT_THAT(Testing::LastRecorded("rangers", "w_log_in"), HasSubstr("visitor"));
    Earn("coins");

    // The new manager knows the saved id but has no user and no coins yet; they return once the
    // chain has run.
    Restart();
    EXPECT_EQ(ox().userInfo().id, "");
    EXPECT_EQ(ox().savedUserId(), id);
    EXPECT_EQ(ox().GetCoinCount(), 0);
    EXPECT_EQ(ox().GetExchageRate(RichOXMgr::kCoinAsset), 1);
    m_Trace.clear();
    EXPECT_EQ(std::ranges::count(TakeTrace(), "OnRichOXReady"), 1);
    EXPECT_EQ(ox().userInfo().id, id);
    EXPECT_EQ(ox().GetCoinCount(), 1000);
    EXPECT_EQ(ox().GetMoney(), 1);
}

// The service's records lost, emptied, or naming another current user: the saved user is unknown to it for good.
TEST_F(RichOXMgrTest, ASavedUserThatTheServiceHasLostIsRegisteredAsANewVisitor) {
    const std::vector<std::pair<std::string, std::function<void(Sdk::RewardsLedger&)>>> losses = {
        {"removed", [](Sdk::RewardsLedger& ledger) { ledger = {}; }},
        {"no accounts", [](Sdk::RewardsLedger& ledger) { ledger.accounts.clear(); }},
        {"another current user", [](Sdk::RewardsLedger& ledger) { ledger.currentUserId = "local-99"; }},
    };
    // Recovered from, so no error.
    ExpectWarning("ox_respond_failed:GetUserInfo/code:2001");
    ExpectWarning("The rewards service does not know the saved user");
    LogIn();
    // LogIn ran once, so each loss strikes the visitor registered in the turn before.
    for (const auto& [name, lose] : losses) {
        SCOPED_TRACE(name);
        lose(Sdk::RewardsServer::S().ledger());
        Restart();
        RunFrames(kChainFrames);
        EXPECT_TRUE(ox().ready());
        EXPECT_NE(ox().userInfo().id, "");
        EXPECT_EQ(ox().savedUserId(), ox().userInfo().id);
        EXPECT_EQ(Sdk::RewardsServer::S().ledger().Current().user.id, ox().userInfo().id);
        EXPECT_NE(Toast(), "Não foi possível obter os dados do usuário");

        // The next run finds the new visitor as any other saved user.
        Restart();
        RunFrames(kChainFrames);
        EXPECT_EQ(ox().userInfo().id, ox().savedUserId());
        // Exactly one account: the second restart must find the visitor instead of registering
        // another.
        EXPECT_EQ(std::ranges::count(Sdk::RewardsServer::S().ledger().accounts, ox().savedUserId(),
                                     [](const Sdk::RewardsAccount& account) { return account.user.id; }),
                  1);
    }
}

TEST_F(RichOXMgrTest, AFailedFetchIsToastedAndTheNextReadAsksAgain) {
    LogIn();
    // Turned off before Restart, so that both the start and the fetch of the user fail.
    Sdk::LocalServices::S().rewardsOnline = false;
    ExpectError("ox_respond_failed:init/code:1001/msg:");
    ExpectError("ox_respond_failed:GetUserInfo/code:1001/msg:");
    Restart();
    RunFrames(kChainFrames);
    EXPECT_EQ(Toast(), "Não foi possível obter os dados do usuário");

    Sdk::LocalServices::S().rewardsOnline = true;
    // The read gives an empty list at once and sets off the fetch again; the tasks are there after
    // the frames.
    EXPECT_THAT(ox().GetWithdrawTasks(), IsEmpty());
    RunFrames(kChainFrames);
    EXPECT_TRUE(ox().ready());
    EXPECT_NE(ox().GetWithdrawTask("dailydraw"), nullptr);
}

// With the rewards disabled in the configuration a visitor can still be registered and is held in
// memory, but no init is sent and there is no saved record, not even after SetUserId.
TEST_F(RichOXMgrTest, SwitchedOffItStartsNothingAndSavesNoUser) {
    SDKConfig::S()->richOXConfig.isEnable = false;
    StartServices();
    ox().SetUserId("somebody");
    EXPECT_FALSE(ox().userInfo().walletList);
    EXPECT_TRUE(Ask<Sdk::UserInfo>([](auto done) { ox().RegisterVisitor("test", done); }).success);
    EXPECT_NE(ox().userInfo().id, "");
    EXPECT_EQ(RichOXSaveDataHandler::data(), nullptr);
    EXPECT_THAT(Testing::Recorded("rewards", "init"), IsEmpty());
}

TEST_F(RichOXMgrTest, ARequestBeforeItsPreconditionIsNeverAnswered) {
    StartServices();
    // Made before the login, both requests are dropped, and the callers hear neither success nor
    // failure. Code that waits for such an answer would wait for good.
    ox().DoVariableMission("drawp", 10, Caller<MissionResult>());
    ox().QueryAssetInfo(Caller<Sdk::AssetInfo>());
    EXPECT_THAT(TakeTrace(), IsEmpty());

    // A strategy alone, without the assets, is enough for missions only.
    SDKConfig::S()->richOXConfig.strategyId = 7;
    ExpectError("ox_respond_failed:FetchAppNormalStrategy/code:3001");
    ox().RegisterVisitor("test", {});
    RunFrames(kChainFrames);
    ox().FetchAppNormalStrategy(0, {});
    TraceEvents();
    ox().GlobalWithdraw("dailydraw", {}, Caller<AssetStocks>());
    ox().Transform("coins_to_cash", Caller<Sdk::TransformResult>());
    EXPECT_THAT(TakeTrace(), IsEmpty());
    ox().DoVariableMission("drawp", 10, Caller<MissionResult>());
    EXPECT_THAT(TakeTrace(), ElementsAre("caller"));
}

// The order of the two handlers differs by request, and callers can notice it: DoVariableMission
// updates the assets before the caller hears of it, while after DoMission the caller comes before
// OnUserAssetInfoUpdate.
TEST_F(RichOXMgrTest, EachRequestRunsItsOwnHandlerAndTheCallersInItsOrder) {
    LogIn();
    TraceEvents();
    const std::string assets = "OnUserAssetInfoUpdate", banks = "OnPiggyBankRefresh";

    ox().DoVariableMission("drawp", 10, Caller<MissionResult>());
    EXPECT_THAT(TakeTrace(), ElementsAre(assets, "caller", banks));
    ox().DoMission("drawp", Caller<MissionResult>());
    EXPECT_THAT(TakeTrace(), ElementsAre("caller", assets, banks));
    ox().DoCustomRulesMission("coins", "ad-1", Caller<MissionResult>());
    EXPECT_THAT(TakeTrace(), ElementsAre("caller", assets, "OnCustomRuleMissionComplete:1000", banks));
    ox().VariableTransform("coins_to_cash", 500, Caller<Sdk::TransformResult>());
    EXPECT_THAT(TakeTrace(), ElementsAre(assets, "caller", banks));
    // The two drawp missions bring 20 and the 500 coins 0.5, at 1000 coins to 1.
    EXPECT_EQ(ox().GetCashCount(), 20.5);

    ox().Withdraw("large", "Ana", "123", "555", Caller<bool>());
    EXPECT_THAT(TakeTrace(), ElementsAre("OnWithdrawSuccess:large", "caller", assets));
    ox().ExtermeWithdrawNew("small", Caller<AssetStocks>());
    EXPECT_THAT(TakeTrace(), ElementsAre("OnWithdrawSuccess:small", "caller"));
    EXPECT_EQ(ox().GetCashCount(), 9.5);
    ox().GeneralWithdraw("small", {}, Caller<AssetStocks>());
    EXPECT_THAT(TakeTrace(), ElementsAre("caller"));
    ox().Logout(Caller<bool>());
    // Two modules of the service answer a log-out, so the caller's handler runs twice.
    EXPECT_THAT(TakeTrace(), ElementsAre("caller", "caller"));
}

TEST_F(RichOXMgrTest, WithdrawalsAreReportedByTheNumberOfTheStoredRecords) {
    LogIn();
    Earn("drawp");
    // The number is one more than the stored withdrawal records, which are refreshed between these
    // withdrawals: no record gives small_1, one gives small_2 and two give small_3.
    for (const char* expected : {"small_1", "small_2", "small_3"}) {
        Ask<bool>([](auto done) { ox().ExtremeWithdraw("small", done); });
        EXPECT_THAT(Testing::LastRecorded("rangers", "w_withdraw"), HasSubstr(expected));
    }

    ExpectError("ox_respond_failed:WithdrawNew");
    Ask<AssetStocks>([](auto done) { ox().WithdrawNew("large", "Ana", "123", "555", done); });
    EXPECT_THAT(Testing::LastRecorded("rangers", "w_withdraw_fail"), HasSubstr("大额"));

    // A global withdrawal does not refresh the records, so both count as the first.
    Ask<bool>([](auto done) { ox().BindWallet("ps", "", done); });
    EXPECT_THAT(Testing::LastRecorded("rangers", "w_sign_up"), HasSubstr("BindWallet"));
    for (int i = 0; i < 2; ++i) {
        const Sdk::GlobalWithdrawInfo info{.payeeAccount = ox().userInfo().id, .walletChannel = "PS_W"};
        EXPECT_TRUE(Ask<AssetStocks>([&](auto done) { ox().GlobalWithdraw("dailydraw", info, done); }).success);
        EXPECT_THAT(Testing::LastRecorded("rangers", "w_withdraw"), HasSubstr("dailydraw_1"));
    }
}

TEST_F(RichOXMgrTest, APiggyBankOpensOnAnyOtherDateEvenTheSameDayOfAnotherMonth) {
    constexpr int kBank = 1030;
    LogIn();
    EXPECT_FALSE(ox().CheckPiggyBankCanDraw(kBank));
    Earn("coins");
    EXPECT_FALSE(ox().CheckPiggyBankCanDraw(kBank));

    // The clock moves from 1 March to 1 April. The day number is the same, so a comparison of days
    // alone would keep the bank shut.
    m_Clock.SetNow(Platform::DateTime(2026, 4, 1, 10));
    EXPECT_TRUE(ox().CheckPiggyBankCanDraw(kBank));
    EXPECT_TRUE(Ask<bool>([](auto done) { ox().PiggyBankWithdraw(kBank, done); }).success);
    // The 1000 coins of the mission and 100 from the bank, which is shut again after the draw.
    EXPECT_EQ(ox().GetCoinCount(), 1100);
    EXPECT_FALSE(ox().CheckPiggyBankCanDraw(kBank));

    // An unknown bank logs an error and counts as one that cannot be drawn.
    ExpectError("piggy info is null");
    EXPECT_FALSE(ox().CheckPiggyBankCanDraw(1));
}

}  // namespace
}  // namespace Dorvi
