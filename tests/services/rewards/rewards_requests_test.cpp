/*
 * Plays a game session against the local rewards service and compares the JSON that reaches the
 * journal, for the service, its share and chat modules and the analytics, with exact expected
 * text. The fixture's constructor configures the service and logs a visitor in, so the journal of
 * each test begins with the calls of that login. Send then makes one request at a time and runs
 * the frames its answers need, after which LastRecorded gives the latest call and Recorded the
 * calls in order. The last test turns the service off and reads the log instead.
 */
#include <functional>

#include "engine/assets/settings.h"
#include "support/services/rewards_test.h"

// What each request of the game's flows puts on the wire to the rewards service, and what the analytics hear of it.
namespace Dorvi {
namespace {

using Platform::Json;
using Testing::LastRecorded;
using Testing::Recorded;

class RewardsRequestsTest : public Testing::RewardsTest {
protected:
    // The configuration and the patched settings have to be in place before LogIn, because the
    // start and the login read them: platform-3, app-7, the interval 25 and the inviter friend-4
    // come back in the calls that the first test checks. Set after LogIn, they would be too late
    // for those calls.
    RewardsRequestsTest() {
        RichOXConfig& config = SDKConfig::S()->richOXConfig;
        config.platformId = "platform-3";
        config.roxShareConfig.enable = config.roxSectConfig.enable = config.roxChatConfig.enable = true;
        config.roxChatConfig.interval = 25;
        SDKConfig::S()->adsConfig.taurusXAdAdsConfig.appIDAndroid = "app-7";
        Settings::SetPatch(
            Json::Object{{"RewardsService", Json::Object{{"installParams", Json::Parse(R"({"uid": "friend-4"})")}}}});
        LogIn();
    }

    /// Makes a request and waits for its answers, whatever they are.
    template <class T, class Request>
    void Send(Request send) {
        // T appears in no parameter, so the caller has to name the type of the answer.
        send(OXHandler<T>([](const auto&) {}));
        RunFrames(kChainFrames);
    }
};

// Reads what the constructor's login left in the journal, without a request of its own. The
// comparison is with dumped text, so the order of the fields and the way numbers are printed
// matter as much as the values.
TEST_F(RewardsRequestsTest, TheStartAndTheVisitorLoginNameTheApplicationAndNoSource) {
    EXPECT_EQ(LastRecorded("rewards", "init"), R"({"testMode":false,"platformId":"platform-3","appId":"app-7"})");
    EXPECT_EQ(LastRecorded("rewards", "register_visitor"), "{}");
    EXPECT_EQ(LastRecorded("rewards_chat", "interval"), R"({"seconds":25})");
    EXPECT_EQ(LastRecorded("rewards", "bind_inviter"), R"({"inviterUid":"friend-4"})");
    EXPECT_EQ(LastRecorded("rewards_share", "bind"), R"({"overseas":true})");
    EXPECT_EQ(LastRecorded("rangers", "w_log_in"), R"({"type":"visitor","description":"","result":"1"})");
    // Both SDKs must get the id that the service gave to the visitor, so the expected text is
    // built from userInfo.
    for (const char* sdk : {"appsflyer", "embed"}) {
        EXPECT_EQ(LastRecorded(sdk, "user"), Json(Json::Object{{"id", ox().userInfo().id}}).Dump()) << sdk;
    }
}

TEST_F(RewardsRequestsTest, EachStepOfASharingIsReportedOnce) {
    // Drops what the login journalled, so that the counts below come from the four calls alone.
    Testing::ClearJournal();
    ox().ReportShowShare();
    ox().ReportOpenShare();
    ox().ReportStartShare();
    ox().ReportShareSuccess();
    std::vector<std::string> steps;
    for (const char* step : {"shown", "opened", "started", "succeeded"}) {
        // The inner parentheses make a std::string first; without them the code would add two char
        // pointers and not compile.
        steps.push_back(step + (":" + std::to_string(Recorded("rewards_share", step).size())));
    }
    EXPECT_THAT(steps, testing::ElementsAre("shown:1", "opened:1", "started:1", "succeeded:1"));
}

TEST_F(RewardsRequestsTest, EachLoginIsReportedByItsOwnName) {
    Send<Sdk::UserInfo>([&](auto done) { ox().RegisterWithWechat("wx-app", "code-1", "test", done); });
    Send<Sdk::UserInfo>([&](auto done) { ox().StartBindAccount("google", "app-2", "token-3", done); });
    std::vector<std::string> types;
    // The list starts with the visitor login of the constructor, since the journal is not cleared
    // in this test.
    for (const Json& params : Recorded("rangers", "w_log_in")) types.push_back(params["type"].AsString());
    EXPECT_THAT(types, testing::ElementsAre("visitor", "wechat", "wehcat"));
}

TEST_F(RewardsRequestsTest, MissionsAndTheGlobalWithdrawalCarryEveryField) {
    Send<Sdk::MissionResult>([&](auto done) { ox().DoVariableMission("drawp", 10, done); });
    // The int 10 is sent as a floating-point amount, hence 10.0 in the text.
    EXPECT_EQ(LastRecorded("rewards", "do_mission"), R"({"strategyId":0,"taskId":"drawp","amount":10.0})");
    Send<Sdk::MissionResult>([&](auto done) { ox().DoMission("coins", done); });
    // A mission without an amount keeps the field and sends null, which can be told apart from an
    // amount of 0.
    EXPECT_EQ(LastRecorded("rewards", "do_mission"), R"({"strategyId":0,"taskId":"coins","amount":null})");

    Send<bool>([&](auto done) { ox().BindWallet("ps", "wallet-5", done); });
    EXPECT_EQ(LastRecorded("rewards", "bind_wallet"), R"({"type":"ps","walletInfo":"wallet-5"})");
    EXPECT_EQ(LastRecorded("rangers", "w_sign_up"), R"({"type":"BindWallet","result":"1","description":""})");

    const std::string id = ox().userInfo().id;
    Send<Sdk::AssetStocks>([&](auto done) {
        // Each field gets a value of its own, so that two swapped fields, such as the first and
        // the middle name, would show in the comparison below.
        ox().GlobalWithdraw("dailydraw",
                            {.payeeAccount = id,
                             .walletChannel = "PS_W",
                             .payeeName = "name-1",
                             .payeeFirstName = "first-2",
                             .payeeMiddleName = "middle-3",
                             .payeeLastName = "last-4",
                             .extendedInfo = "info-5",
                             .payRemark = "remark-6"},
                            done);
    });
    EXPECT_EQ(LastRecorded("rewards", "global_withdraw"), Json(Json::Object{{"taskId", "dailydraw"},
                                                                            {"payeeAccount", id},
                                                                            {"walletChannel", "PS_W"},
                                                                            {"payeeName", "name-1"},
                                                                            {"payeeFirstName", "first-2"},
                                                                            {"payeeMiddleName", "middle-3"},
                                                                            {"payeeLastName", "last-4"},
                                                                            {"extendedInfo", "info-5"},
                                                                            {"payRemark", "remark-6"}})
                                                              .Dump());
    // The item is the task with a running number, dailydraw and 1 for the first withdrawal, and
    // the value is sent as text.
    EXPECT_EQ(LastRecorded("rangers", "w_withdraw"), R"({"item_id":"dailydraw_1","value":"10"})");

    // The refusal does not matter for this check: the request is journalled whatever the answer
    // is, so its piggyId can still be compared.
    ExpectError("ox_respond_failed:PiggyBankWithdraw/code:3003/msg:the piggy bank opens tomorrow");
    Send<bool>([&](auto done) { ox().PiggyBankWithdraw(1030, done); });
    EXPECT_EQ(LastRecorded("rewards", "piggy_bank_withdraw"), R"({"piggyId":1030})");
    Send<std::string>([&](auto done) { ox().GenShareUrl("https://example.org/s", {{"uid", id}}, done); });
    EXPECT_EQ(LastRecorded("rewards", "gen_share_url"),
              Json(Json::Object{{"shareUrl", "https://example.org/s"}, {"params", Json::Object{{"uid", id}}}}).Dump());
}

// Sends five withdrawals of unknown tasks, each through another method, and expects four failure
// reports in the order of sending. The global withdrawal goes last and must leave neither a report
// of failure nor one of success.
TEST_F(RewardsRequestsTest, AFailedWithdrawalIsReportedWithItsSizeAndTheGlobalOneNotAtAll) {
    ExpectError("ox_respond_failed:ExtremeWithdraw/");
    ExpectError("ox_respond_failed:ExtremeWithdrawNew/");
    ExpectError("ox_respond_failed:Withdraw/");
    ExpectError("ox_respond_failed:WithdrawNew/");
    ExpectError("ox_respond_failed:GlobalWithdraw/");
    Send<bool>([&](auto done) { ox().ExtremeWithdraw("none-1", done); });
    Send<Sdk::AssetStocks>([&](auto done) { ox().ExtermeWithdrawNew("none-2", done); });
    Send<bool>([&](auto done) { ox().Withdraw("none-3", "n", "c", "p", done); });
    Send<Sdk::AssetStocks>([&](auto done) { ox().WithdrawNew("none-4", "n", "c", "p", done); });
    Send<Sdk::AssetStocks>([&](auto done) { ox().GlobalWithdraw("none-5", {}, done); });

    std::vector<std::string> reported;
    for (const Json& params : Recorded("rangers", "w_withdraw_fail")) {
        EXPECT_FALSE(params["description"].AsString().empty());
        reported.push_back(params["item_id"].AsString() + "/" + params["type"].AsString());
    }
    // The type tells the size: 小额, a small amount, for the two extreme withdrawals and 大额, a large
    // amount, for the two plain ones.
    EXPECT_THAT(reported, testing::ElementsAre("none-1/小额", "none-2/小额", "none-3/大额", "none-4/大额"));
    EXPECT_TRUE(Recorded("rangers", "w_withdraw").empty());
}

// Runs the table with the service off and counts the failure lines of each label. The callers pass
// empty handlers, so the lines must not depend on a caller that listens.
TEST_F(RewardsRequestsTest, EveryRequestThatFailsNamesItselfInTheLog) {
    // Each request's label, the request, and how many answers it gets: a log-out is answered by two of the service's
    // modules. The two transforms of the assets and the referral one share a label.
    struct Request {
        std::string label;
        std::function<void()> send;
        // Entries that leave this out get 1; the log-out at the end of the table sets 2.
        int answers = 1;
    };
    const std::vector<Request> requests = {
        {"GetUserInfo", [] { ox().GetUserInfo({}); }},
        {"RegisterVisitor", [] { ox().RegisterVisitor("test", {}); }},
        {"StartBindAccount", [] { ox().StartBindAccount("wechat", "app", "token", {}); }},
        {"RegisterWithWechat", [] { ox().RegisterWithWechat("app", "code", "test", {}); }},
        {"BindWallet", [] { ox().BindWallet("ps", "{}", {}); }},
        {"GetSpecificUsersInfo", [] { ox().GetSpecificUsersInfo({"someone"}, {}); }},
        {"GetUserRanking", [] { ox().GetUserRanking(3, 1, "cash", {}); }},
        {"GetUserToken", [] { ox().GetUserToken({}); }},
        {"FetchAppNormalStrategy", [] { ox().FetchAppNormalStrategy(0, {}); }},
        {"QueryAssetInfo", [] { ox().QueryAssetInfo({}); }},
        {"DoVariableMission", [] { ox().DoVariableMission("m", 2, {}); }},
        {"DoMission", [] { ox().DoMission("m", {}); }},
        {"DoCustomRulesMissionEcpm", [] { ox().DoCustomRulesMission("m", "t", {}); }},
        {"DoCustomRulesMission", [] { ox().DoCustomRulesMission("m", {}); }},
        {"QueryMissionRecord", [] { ox().QueryMissionRecord("m", {}); }},
        {"QueryAllMissionRecord", [] { ox().QueryAllMissionRecord({}); }},
        {"GeneralWithdraw", [] { ox().GeneralWithdraw("w", {}, {}); }},
        {"Transform", [] { ox().VariableTransform("e", 2, {}); }},
        {"Transform", [] { ox().Transform("e", {}); }},
        {"QueryPiggyBankList", [] { ox().QueryPiggyBankList({}); }},
        {"GetInstallParams", [] { ox().GetInstallParams({}); }},
        {"GenShareUrl", [] { ox().GenShareUrl("https://example.org/s", {}, {}); }},
        {"GetSettings", [] { ox().GetSectSettings({}); }},
        {"GetSectInfo", [] { ox().GetSectInfo({}); }},
        {"BindInviter", [] { ox().BindInviter("friend-4", {}); }},
        {"GetUserSectStatus", [] { ox().GetUserSectStatus({}); }},
        {"GetApprenticeListAll", [] { ox().GetApprenticeList(1, {}); }},
        {"GetApprenticeListPage", [] { ox().GetApprenticeList(1, 2, 1, {}); }},
        {"GetApprenticeInfo", [] { ox().GetApprenticeInfo("a", {}); }},
        {"GenContribution", [] { ox().GenContribution(1, {}); }},
        {"GetContribution", [] { ox().GetContribution("a", {}); }},
        {"GetAllContribution", [] { ox().GetAllContribution({}); }},
        {"GetInviteAward", [] { ox().GetInviteAward(1, {}); }},
        {"GetInviteAwardList", [] { ox().GetInviteAwardList({}); }},
        {"GetContributionRecordByDay", [] { ox().GetContributionRecordByDay(2026, 3, {}); }},
        {"GetRedPacketRecord", [] { ox().GetSectRedPacketRecord({}); }},
        {"GetRedPacketRecordPage", [] { ox().GetSectRedPacketRecord(2, 1, {}); }},
        {"Transform", [] { ox().SectTransform({}); }},
        {"GetGroupInfo", [] { ox().GetGroupInfo({}); }},
        {"GetMessageList", [] { ox().GetMessageList("g", 2, {}); }},
        {"PostChatMessage", [] { ox().PostChatMessage("g", "Ana", "", "text", "hi", {}); }},
        {"Logout", [] { ox().Logout({}); }, 2},
    };
    m_Log.Allow("ox_respond_failed:");
    // Turned off only after the constructor's login: without a user, a strategy and assets some
    // requests would be dropped without an answer and log nothing.
    Sdk::LocalServices::S().rewardsOnline = false;
    for (const auto& [label, send, answers] : requests) {
        // The /code: at the end keeps labels apart that begin alike: DoCustomRulesMission would
        // otherwise not be told from DoCustomRulesMissionEcpm.
        const std::string line = "ox_respond_failed:" + label + "/code:";
        // Counted anew for each entry, since Transform stands in the table three times: its lines
        // go from 0 to 1, 1 to 2 and 2 to 3, and each entry has to add exactly its own.
        const int before = m_Log.Count(line);
        send();
        RunFrames(kChainFrames);
        EXPECT_EQ(m_Log.Count(line), before + answers) << label;
    }
}

}  // namespace
}  // namespace Dorvi
