/*
 * Exercises the share, referral, page and chat modules of the rewards manager against the local
 * service, which keeps its accounts across the logins of a test. SwitchOn enables the modules and
 * has to run before the services start; Become then changes the current user, so that one test can
 * play a chief and the apprentices in turn. Answers come through Ask, while getters without a
 * handler read what earlier answers left in the manager.
 */
#include <functional>

#include "engine/assets/settings.h"
#include "engine/render/atlas/bitmap.h"
#include "platform/qr_code.h"
#include "sdk/rewards/rewards_pages.h"
#include "support/services/rewards_test.h"

namespace Dorvi {
namespace {

using Platform::Json;
using Sdk::Contribution;
using testing::ElementsAre;
using Testing::LastRecorded;
using testing::Pair;
using Testing::Recorded;

class RewardsSocialTest : public Testing::RewardsTest {
protected:
    static void SwitchOn(const char* installParams = "{}") {
        RichOXConfig& config = SDKConfig::S()->richOXConfig;
        config.roxH5Config.enable = config.roxShareConfig.enable = true;
        config.roxSectConfig.enable = config.roxChatConfig.enable = true;
        Settings::SetPatch(
            Json::Object{{"RewardsService", Json::Object{{"installParams", Json::Parse(installParams)}}}});
    }

    /// Logs in as the user of that name, and gives the id.
    std::string Become(const std::string& name) {
        // The name serves as the login code, and the same code leads back to the same account: a
        // later Become("chief") finds the apprentices that were bound meanwhile.
        return Ask<Sdk::UserInfo>([&](auto done) { ox().RegisterWithWechat("app", name, "test", done); }).result.id;
    }

    bool Bind(const std::string& inviter) {
        return Ask<bool>([&](auto done) { ox().BindInviter(inviter, done); }).success;
    }

    int Status() {
        // The tests see 0 for a user without an inviter, 1 once the inviter of the install
        // parameters is bound, and 2 for an apprentice who has bound to a chief and contributed.
        return Ask<int>([](auto done) { ox().GetUserSectStatus(done); }).result;
    }
};

TEST_F(RewardsSocialTest, NothingStartsAsShipped) {
    TraceEvents();
    LogIn();
    // The five events of a plain login: user, strategy, ready, assets and piggy banks.
    EXPECT_EQ(m_Trace.size(), 5u);
    EXPECT_EQ(ox().GetQRCodeBytes("link", 99, 99), "");
    EXPECT_EQ(ox().GetSectApprenticeList(7).total, 0);

    // Every share operation is refused with an error that names the operation.
    const std::pair<std::string, std::function<void()>> operations[] = {
        {"GetQRCodeBytes", [] { ox().GetQRCodeBytes("link", 99, 99); }},
        {"GetInstallParams", [] { ox().GetInstallParams([](const auto&) { ADD_FAILURE(); }); }},
        {"GenShareUrl", [] { ox().GenShareUrl("https://example.org/s", {}, [](const auto&) { ADD_FAILURE(); }); }},
        {"ReportBindEvent", [] { ox().ReportBindEvent(); }},
        {"ReportShowShare", [] { ox().ReportShowShare(); }},
        {"ReportOpenShare", [] { ox().ReportOpenShare(); }},
        {"ReportStartShare", [] { ox().ReportStartShare(); }},
        {"ReportShareSuccess", [] { ox().ReportShareSuccess(); }},
    };
    const std::string refusal = "ROXShare has Not initialized before using Function ";
    m_Log.Allow(refusal);
    Testing::ClearJournal();
    // The total and the error count must both grow by one, so the refusal is a single line and
    // that line is an error. The handlers in the table call ADD_FAILURE, because a refused request
    // must not answer its caller.
    for (const auto& [name, operation] : operations) {
        const int before = m_Log.Count(refusal);
        const int errorsBefore = m_Log.Count(Platform::LogKind::Error, refusal);
        operation();
        RunFrames(kChainFrames);
        EXPECT_EQ(m_Log.Count(refusal), before + 1) << name;
        EXPECT_EQ(m_Log.Count(Platform::LogKind::Error, refusal), errorsBefore + 1) << name;
        EXPECT_EQ(m_Log.Latest(refusal), refusal + name);
    }
    EXPECT_TRUE(Recorded("rewards_share", "shown").empty());
    EXPECT_TRUE(Recorded("rewards_share", "bind").empty());
}

TEST_F(RewardsSocialTest, TheInstallParametersBindTheInviterOnceForTwoStarts) {
    SwitchOn(R"({"uid": "friend"})");
    ExpectWarning("Already Register Same Event");
    StartServices();
    // Both logins are sent before a frame runs, so the second goes out while the first is
    // unanswered. The repeated registration of events warns, but the inviter must be bound and the
    // pages started just once.
    ox().RegisterVisitor("test", {});
    ox().RegisterVisitor("test", {});
    RunFrames(kChainFrames);
    EXPECT_EQ(m_Log.Count("ox_sect bind master success:id friend"), 1);
    EXPECT_EQ(LastRecorded("rewards_share", "bind"), R"({"overseas":true})");
    EXPECT_EQ(Recorded("rewards_pages", "init").size(), 1u);
    EXPECT_EQ(Status(), 1);
    EXPECT_FALSE(ox().GetInviteValidAwardsSetting().empty());
}

TEST_F(RewardsSocialTest, AnInviterThatIsNoTextIsNotBound) {
    // The uid is the number 7, not text: it is logged but not taken as an id, so the status stays
    // at 0.
    SwitchOn(R"({"uid": 7})");
    LogIn();
    EXPECT_EQ(m_Log.Count("ox_share:uid/7"), 1);
    EXPECT_EQ(Status(), 0);
}

TEST_F(RewardsSocialTest, APageGetsItsLinkOrTheOneItAskedFor) {
    SwitchOn();
    LogIn();
    // The link already has a query and a fragment, so the parameter is joined with & and goes
    // before #top, and the & inside its value becomes %26.
    Sdk::RewardsPages::S()->shareCallback()->GenShareUrl("https://example.org/?a=1#top", {{"uid", "a&b"}});
    RunFrames(kChainFrames);
    EXPECT_EQ(LastRecorded("rewards_pages", "share_url"),
              R"({"link":"https://example.org/?a=1&uid=a%26b#top","status":0,"text":"success"})");

    Sdk::LocalServices::S().rewardsOnline = false;
    // With the service off the page still gets an answer: its own link, unchanged, with status -1.
    Sdk::RewardsPages::S()->shareCallback()->GenShareUrl("plain", {{"uid", "a"}});
    RunFrames(kChainFrames);
    EXPECT_EQ(LastRecorded("rewards_pages", "share_url"), R"({"link":"plain","status":-1,"text":"failed"})");
}

TEST_F(RewardsSocialTest, TheQrCodeStandsInItsMargin) {
    SwitchOn();
    LogIn();
    const Platform::QrCode code = Platform::QrCode::Of("test").value();
    const Bitmap picture = Bitmap::Decode(ox().GetQRCodeBytes("test", 58, 58));
    // The code of "test" has 21 modules a side; a margin of 4 at each edge makes 29, drawn at 2
    // pixels each in 58. Pixel 8 gives 8 / 2 - 4 = 0, the first module, and pixel 0 gives -4,
    // which lies in the light margin. The 20 pixels asked for below cannot hold 29 modules, so no
    // picture comes back.
    for (int i = 0; i < 58 * 58; ++i) {
        ASSERT_EQ(picture.At(i % 58, i / 58).r == 0, code.IsDark(i % 58 / 2 - 4, i / 58 / 2 - 4)) << i;
    }
    EXPECT_EQ(ox().GetQRCodeBytes("test", 20, 20), "");
}

TEST_F(RewardsSocialTest, ContributionGoesFromApprenticesToRedPackets) {
    SwitchOn();
    StartServices();
    m_Log.Allow("ox_");
    const std::string chief = Become("chief");
    std::vector<std::string> apprentices;
    for (const char* name : {"ana", "bia", "caio"}) {
        apprentices.push_back(Become(name));
        ASSERT_TRUE(Bind(chief));
        Ask<Contribution>([](auto done) { ox().GenContribution(1, done); });
    }
    EXPECT_EQ(Status(), 2);
    EXPECT_FALSE(Bind("another"));
    const std::string grandchild = Become("davi");
    ASSERT_TRUE(Bind(apprentices[0]));

    Become("chief");
    // Davi is an apprentice of ana, who is one of chief's, so this bond would close a circle.
    EXPECT_FALSE(Bind(grandchild));
    EXPECT_EQ(ox().GetSectApprenticeList(2).items.at(0).id, grandchild);
    ExpectError("ox_sect_apprentice level out of range");
    EXPECT_EQ(ox().GetSectApprenticeList(3).total, 0);
    // Level 1, two to a page, page 1 counted from 0: ana and bia fill page 0, so caio,
    // apprentices[2], comes first here. The total still counts all three.
    const auto page = Ask<Sdk::ApprenticeList>([](auto done) { ox().GetApprenticeList(1, 2, 1, done); }).result;
    EXPECT_EQ(page.total, 3);
    EXPECT_EQ(page.items.at(0).id, apprentices[2]);

    EXPECT_FALSE(Ask<Sdk::SectTransformInfo>([](auto done) { ox().SectTransform(done); }).success);
    // Each apprentice has contributed 50. Claiming ana's gives a reward of 50 and claiming the
    // rest a delta of 100, together the 150 of the day's record.
    Ask<Contribution>([&](auto done) { ox().GetContribution(apprentices[0], done); });
    EXPECT_EQ(ox().chiefInfo().currentReward, 50);
    EXPECT_EQ(Ask<Contribution>([](auto done) { ox().GetAllContribution(done); }).result.delta, 100);
    Ask<Sdk::ApprenticeList>([](auto done) { ox().GetApprenticeList(1, done); });
    EXPECT_EQ(ox().GetSectApprenticeList(1).items.at(1).unclaimedContribution, 0);
    EXPECT_THAT(Ask<Sdk::ContributionByDay>([](auto done) { ox().GetContributionRecordByDay(2026, 3, done); }).result,
                ElementsAre(Pair("2026-03-01", 150)));

    TraceEvents();
    // The first claim of 1 and that of 3 go through and give the two events; the repeated 1 and
    // the 10, which three apprentices do not reach, leave none.
    for (const int count : {1, 1, 3, 10})
        Ask<Sdk::InviteAwardInfo>([&](auto done) { ox().GetInviteAward(count, done); });
    EXPECT_THAT(m_Trace, ElementsAre("OnROXSectInfoRefresh", "OnUserAssetInfoUpdate"));
    EXPECT_EQ(ox().GetCashCount(), 0);
    // The reward is 150 from contributions and 100 from the invite awards, less 200 for the
    // exchange, so 50 is left. The exchange refused earlier leaves no red packet record, hence the
    // total of 1.
    Ask<Sdk::SectTransformInfo>([](auto done) { ox().SectTransform(done); });
    EXPECT_EQ(ox().chiefInfo().currentReward, 150 + 100 - 200);
    EXPECT_EQ(Ask<Sdk::RedPacketRecords>([](auto done) { ox().GetSectRedPacketRecord(done); }).result.total, 1);
    // Logging in again reads the assets from the service: the cash that was still 0 above is now
    // 5.
    Become("chief");
    EXPECT_EQ(ox().GetCashCount(), 3 + 2);
    EXPECT_THAT(ox().chiefInfo().inviteAwardMap, ElementsAre(Pair(1, true), Pair(3, true), Pair(10, false)));
}

TEST_F(RewardsSocialTest, TheChatGivesTheLastMessagesOfAGroup) {
    LogIn();
    const auto groups = Ask<std::vector<Sdk::ChatGroup>>([](auto done) { ox().GetGroupInfo(done); }).result;
    const auto post = [&](const std::string& group, const char* text) {
        return Ask<Sdk::ChatMessage>([&](auto done) { ox().PostChatMessage(group, "Ana", "", "text", text, done); });
    };
    // The last two messages of the first group must come back in the order of posting, without the
    // later one of the second group.
    for (const char* text : {"one", "two", "three"}) post(groups.at(0).id, text);
    post(groups.at(1).id, "elsewhere");
    ExpectError("unknown chat group");
    EXPECT_FALSE(post("nowhere", "lost").success);

    const auto last =
        Ask<std::vector<Sdk::ChatMessage>>([&](auto done) { ox().GetMessageList(groups[0].id, 2, done); });
    ASSERT_EQ(last.result.size(), 2u);
    EXPECT_EQ(last.result[0].content + last.result[1].content, "twothree");
    EXPECT_EQ(last.result[0].senderId, ox().userInfo().id);
}

}  // namespace
}  // namespace Dorvi
