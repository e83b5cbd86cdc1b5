/*
 * Tests the social network adapter, its photo loading and its panels, from login to logout.
 * Requests go either to the local network, whose replies arrive as frames run, or to
 * ManualNetwork, which holds the listener until the test answers. The adapter keeps the users,
 * scores and refresh times that the panels show, and reports results as events or through
 * callbacks. Most queries need a login first, and posting a score needs the publish permission as
 * well.
 */
#include "core/files/file_path.h"
#include "engine/render/texture.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/raw_image.h"
#include "engine/ui/graphics/text.h"
#include "platform/files/file.h"
#include "resources/loading/res_loader.h"
#include "services/social_network/fb_helper.h"
#include "services/social_network/fb_photo_res.h"
#include "services/social_network/panels/fb_rank_panel.h"
#include "support/services/heard_events.h"
#include "support/services/services_test.h"
#include "ui/lists/list_view.h"

namespace Dorvi {
namespace {

using Testing::HeardEvents;

class SocialNetworkTest : public Testing::ServicesTest {
protected:
    // The panels are registered under the names of their enumerators before a test can open one.
    // The services are not started here, so that a test can first replace the network or check the
    // adapter before startup.
    SocialNetworkTest() {
        for (const SDKUI id : {SDKUI::FBLoginPanel, SDKUI::FBLogoutPanel, SDKUI::FBPlayerInfoPanel, SDKUI::FBRankPanel,
                               SDKUI::FBTestPanel}) {
            UIDataTable::AddPanelData(id, nullptr, std::string(EnumName(id)));
        }
    }

    // Asks for the publish permission directly, without a read login before it; that is enough for
    // the queries and for posting scores. The two frames let the replies arrive.
    void LogIn() {
        StartServices();
        m_Network.PromptForPublishLogin();
        RunFrames(2);
    }

    std::vector<std::string> Ranking() const {
        std::vector<std::string> rows;
        for (const auto& user : m_Network.allGamerUserInfoList())
            rows.push_back(fmt::format("{} {}", user->rank, user->userID));
        return rows;
    }

    /// The picture's width; 0 when the load fails.
    int LoadPhoto(const std::string& address) {
        // -1 means that no answer has come yet, which the wait below relies on; a failed load sets
        // 0 and so ends the wait too. The callback writes to this local, so the function must not
        // return before the answer.
        int width = -1;
        const Ref<ResLoader> loader = ResLoader::Allocate();
        loader->Add2Load("FBPhoto:" + address,
                         [&](bool ok, IRes& res) { width = ok ? res.assetAs<Texture>()->width() : 0; });
        loader->LoadAsync();
        RunUntil([&] { return width >= 0; });
        // The loader is given back before the next load of the same address. The damaged-copy test
        // depends on that load going to the file again, as a picture still in memory would hide
        // the damage.
        loader->Recycle2Cache();
        RunFrames(2);
        return width;
    }

    FacebookSocialAdapter& m_Network = *FacebookSocialAdapter::S();
};

TEST_F(SocialNetworkTest, LoginStatesFollowPermissionsPausesAndLogout) {
    const HeardEvents logins(SDKEventID::OnFBLoginEvent), posts(SDKEventID::OnFBPostScoreEvent);
    StartServices();
    EXPECT_EQ(m_Network.socialState(), SocialState::Init);
    m_Network.PromptForLogin();
    // The second prompt comes while the first is still unanswered and adds no login of its own,
    // hence the single event.
    m_Network.PromptForLogin();
    RunFrames(2);
    EXPECT_EQ(logins.count(), 1);
    EXPECT_EQ(m_Network.selfUserInfo()->userName, "AlexSilva");
    // A read login is not enough to post. The failure is reported as an event with false, without
    // a frame having to run.
    m_Network.PostScore(10);
    EXPECT_FALSE(posts.all.at(0)[0].As<bool>());

    m_Network.PromptForPublishLogin();
    RunFrames(2);
    EXPECT_TRUE(m_Network.isPublishLoggedIn());
    EventSystem::S()->Send(EngineEventID::OnApplicationPauseChange, {false});
    EXPECT_EQ(m_Network.socialState(), SocialState::Logined);

    m_Network.LogOutSocialPlatform();
    EXPECT_TRUE(m_Network.allUserInfoList().empty() && m_Network.selfUserID().empty() && !m_Network.isLoggedIn());
}

TEST_F(SocialNetworkTest, ScoresAreRankedAndOnlyEverRaised) {
    LogIn();
    EXPECT_TRUE(m_Network.isRankDataNeedRefresh());
    m_Network.RefreshRankScore(30);
    RunFrames();
    EXPECT_FALSE(m_Network.isRankDataNeedRefresh());
    EXPECT_EQ(m_Network.fbUserInfoMgr().GetNextUserInfoBeyondScore(2210)->userName, "Ann Lee");

    const HeardEvents posts(SDKEventID::OnFBPostScoreEvent);
    m_Network.PostScore(5000);
    // The 5000 counts as the player's score before the network has answered, so the lower 4999 is
    // dropped at once and raises no post event.
    m_Network.PostScore(4999);
    RunFrames();
    m_Network.RefreshSelfScore();
    m_Network.RefreshFriends();
    RunFrames();
    EXPECT_EQ(posts.count(), 1);
    EXPECT_THAT(Ranking(), testing::ElementsAre("1 1002", "2 1000", "3 1001", "4 1003", "5 1004"));
    // The friends query delivers first and last name as separate fields, and they are joined
    // without a space, unlike the name that came with the ranking.
    EXPECT_EQ(m_Network.fbUserInfoMgr().GetUserBase("1001")->userName, "AnnLee");
    // Ranking and friends age separately. After 290 s the ranking is still fresh, after 301 s it
    // is stale while the friends are not, and after 1211 s the friends are stale too.
    m_Clock.Advance(290);
    EXPECT_FALSE(m_Network.isRankDataNeedRefresh());
    m_Clock.Advance(11);
    EXPECT_TRUE(m_Network.isRankDataNeedRefresh() && !m_Network.isFriendsDataNeedRefresh());
    m_Clock.Advance(910);
    EXPECT_TRUE(m_Network.isFriendsDataNeedRefresh());
}

TEST_F(SocialNetworkTest, NothingNeedsRefreshingWhileLoggedOutHoweverOldItIs) {
    LogIn();
    m_Network.RefreshRankScore(30);
    m_Network.RefreshFriends();
    RunFrames();
    m_Clock.Advance(1300);
    // Both have to be stale here; otherwise the two checks after the logout would pass merely
    // because the data is fresh.
    ASSERT_TRUE(m_Network.isRankDataNeedRefresh() && m_Network.isFriendsDataNeedRefresh());
    m_Network.LogOutSocialPlatform();
    EXPECT_FALSE(m_Network.isRankDataNeedRefresh());
    EXPECT_FALSE(m_Network.isFriendsDataNeedRefresh());
}

TEST_F(SocialNetworkTest, EachQueryAndShareReachesTheNetworkWithItsPathAndFields) {
    using Testing::Recorded;
    StartServices();
    m_Network.PromptForLogin();
    RunFrames(2);
    m_Network.PromptForPublishLogin();
    RunFrames(2);
    m_Network.RefreshPlayerInfo("1003");
    m_Network.RefreshFriends();
    m_Network.RefreshRankScore(17);
    m_Network.RefreshSelfScore();
    m_Network.RetrieveProfilePhoto();
    m_Network.PostScore(99999);
    // The namespace is needed: inside a test body the plain name Run would find the member
    // function Run of testing::Test first.
    const Dorvi::Run<bool> ignore = [](bool) {};
    // Each argument has a value of its own, so two swapped fields would show up in the records
    // below.
    m_Network.ShareLink("u1", "t2", "d3", "p4", ignore);
    m_Network.FeedShare("to5", "l6", "n7", "c8", "d9", "p10", "s11", ignore);
    m_Network.RequestFriends("m12", "t13", "d14", ignore);
    RunFrames(2);

    std::vector<std::string> asked;
    for (const Platform::Json& params : Recorded("facebook", "login")) asked.push_back(params.Dump());
    EXPECT_THAT(asked, testing::ElementsAre(R"({"access":"read","permissions":["public_profile"]})",
                                            R"({"access":"publish","permissions":["publish_actions"]})"));
    std::vector<std::string> paths;
    for (const Platform::Json& params : Recorded("facebook", "graph_get")) paths.push_back(params["path"].AsString());
    // Compared as a superset because the login may send queries of its own, and their order does
    // not matter here.
    EXPECT_THAT(paths,
                testing::IsSupersetOf({"/1003?fields=first_name,last_name", "/me/friends?fields=first_name,last_name",
                                       "/app/scores?fields=score,user.limit(17)", "/me/scores", "/me/picture"}));
    EXPECT_EQ(Testing::LastRecorded("facebook", "graph_post"), R"({"path":"/me/scores","form":{"score":"99999"}})");
    EXPECT_EQ(Testing::LastRecorded("facebook", "share_link"),
              R"({"url":"u1","title":"t2","description":"d3","photo":"p4"})");
    EXPECT_EQ(
        Testing::LastRecorded("facebook", "feed_share"),
        R"({"to":"to5","link":"l6","name":"n7","caption":"c8","description":"d9","picture":"p10","source":"s11"})");
    EXPECT_EQ(Testing::LastRecorded("facebook", "app_request"), R"({"message":"m12","title":"t13","data":"d14"})");
}

TEST_F(SocialNetworkTest, PhotosAreCachedAndADamagedCopyIsFetchedAgain) {
    LogIn();
    const std::string address = FBPhotoRes::CreatePhotoURL("1001", 64, 32);
    EXPECT_EQ(LoadPhoto(address), 64);
    EXPECT_EQ(LoadPhoto("../1001"), 0);
    m_Network.LogOutSocialPlatform();
    // Logged out, the picture can still be shown, because it comes from the copy on disk.
    EXPECT_EQ(LoadPhoto(address), 64);

    for (const auto& file : std::filesystem::directory_iterator(FilePath::persistentDataPath4Photo())) {
        Platform::ReplaceFile(file.path(), "damaged");
    }
    ExpectError("WWW Error:");
    // The damaged copy is not used as a picture. The load turns to the network instead, which
    // fails while logged out; after the login below the same address works again.
    EXPECT_EQ(LoadPhoto(address), 0);
    m_Network.PromptForLogin();
    RunFrames();
    EXPECT_EQ(LoadPhoto(address), 64);
}

TEST_F(SocialNetworkTest, SharesAnswerFalseBeforeTheSdkIsUp) {
    std::vector<bool> answers;
    const Dorvi::Run<bool> note = [&](bool success) { answers.push_back(success); };
    m_Network.RequestFriends("early", note);
    StartServices();
    m_Network.RequestFriends("play", note);
    RunFrames();
    EXPECT_THAT(answers, testing::ElementsAre(false, true));
    EXPECT_EQ(Testing::LastRecorded("facebook", "app_request"), R"({"message":"play"})");
}

/// Answers when the test says, and what it says.
struct ManualNetwork final : Sdk::SocialNetwork {
    bool isInitialized() const override { return true; }
    void Init(Action) override {}
    void ActivateApp() override {}
    void LogAppEvent(std::string_view, float, Fields) override {}
    const AccessToken* accessToken() const override { return token ? &*token : nullptr; }
    void LogIn(Access, std::vector<std::string>, Listener listener) override { answer = listener; }
    void LogOut() override {}
    void GraphGet(std::string asked, Listener listener) override {
        path = asked;
        answer = listener;
    }
    void GraphPost(std::string, Fields, Listener) override {}
    void ShowDialog(Dialog, Fields, Listener) override {}

    std::optional<AccessToken> token;
    std::string path;
    Listener answer;
};

TEST_F(SocialNetworkTest, AMalformedReplyIsAFailureThatChangesNothing) {
    auto& sdk = Sdk::SocialNetwork::Replace<ManualNetwork>();
    // With a token in place before startup the adapter counts as logged in, so the ranking can be
    // asked for without a login reply.
    sdk.token.emplace();
    StartServices();
    const HeardEvents ranked(SDKEventID::OnFBRefreshRankScoreEvent);
    ExpectError("Graph request failed");
    for (const char* body :
         {"", "null", R"({"data": 1})", R"({"data": [{"score": 1, "user": {"id": "a"}}, {"score": "x"}]})"}) {
        m_Network.RefreshRankScore(30);
        sdk.answer({.body = body});
        EXPECT_FALSE(ranked.all.back()[0].As<bool>()) << body;
    }
    EXPECT_EQ(ranked.count(), 4);
    EXPECT_TRUE(m_Network.allUserInfoList().empty() && m_Network.isRankDataNeedRefresh());

    m_Network.RefreshPlayerInfo("../me/friends?");
    // The id is escaped, dots and slashes included, so it stays a single path segment and cannot
    // lead to another query.
    EXPECT_EQ(sdk.path, "/%2E%2E%2Fme%2Ffriends%3F?fields=first_name,last_name");
}

TEST_F(SocialNetworkTest, TheLoginPanelOffersARetryAfterAFailure) {
    auto& sdk = Sdk::SocialNetwork::Replace<ManualNetwork>();
    StartServices();
    Open(SDKUI::FBLoginPanel);
    EXPECT_FALSE(IsShown(SDKUI::FBLoginPanel, "m_BtnClose") || IsShown(SDKUI::FBLoginPanel, "m_RetryButton"));
    ExpectError("refused");
    ExpectError("#Facebook Not Logged In");
    sdk.answer({"refused"});
    Tap(SDKUI::FBLoginPanel, "m_RetryButton");
    // The token has to be there before the answer, since the listener runs inside that call and a
    // reply without an error text does not bring a token along.
    sdk.token.emplace();
    sdk.answer({});
    Tap(SDKUI::FBLoginPanel, "m_OkButton");
    EXPECT_FALSE(IsOpen(SDKUI::FBLoginPanel));
}

TEST_F(SocialNetworkTest, ThePanelsLogInRankAndLogOut) {
    StartServices();
    bool isReady = false;
    Open<FBRankPanel>(SDKUI::FBRankPanel).SetReadyToShowListener([&](bool ready) { isReady = ready; });
    EXPECT_FALSE(IsShown(SDKUI::FBRankPanel, "m_ListView"));
    Tap(SDKUI::FBRankPanel, "m_LoginButton");
    ASSERT_TRUE(UntilOpen(SDKUI::FBLoginPanel));
    Tap(SDKUI::FBLoginPanel, "m_OkButton");
    EXPECT_TRUE(isReady);
    EXPECT_EQ(TextOf(SDKUI::FBRankPanel, "m_ListView"), "No.1");
    EXPECT_FALSE(IsShown(SDKUI::FBRankPanel, "m_LoginButton"));
    // The rows take turns on the two backgrounds of the cell, the first row on the one for even cells.
    const Color even = *Color::Parse("#ffffff"), odd = *Color::Parse("#ebe0ff");
    std::vector<std::string> rows;
    std::vector<float> pictureWidths;
    const auto& list = *Ref(Target(SDKUI::FBRankPanel, "m_ListView").GetComponent<IUListView>());
    // The loop ends at the first index without a cell, for which the list returns null. The row
    // texts below then also prove the number of rows.
    for (int index = 0; const Node* cell = list.GetCellRootByIndex(index); ++index) {
        const Color color = Ref(cell->GetComponent<Image>())->color();
        const std::string_view look = color == even ? "even" : color == odd ? "odd" : "neither";
        rows.push_back(fmt::format("{} {}", Ref(cell->GetComponentInChildren<Text>())->text(), look));
        pictureWidths.push_back(Ref(cell->GetComponentInChildren<RawImage>())->preferredWidth());
    }
    EXPECT_THAT(rows, testing::ElementsAre("No.1 even", "No.2 odd", "No.3 even", "No.4 odd", "No.5 even"));
    EXPECT_THAT(pictureWidths, testing::Each(100));

    Open(SDKUI::FBPlayerInfoPanel);
    RunFrames(5);
    EXPECT_EQ(TextOf(SDKUI::FBPlayerInfoPanel, "m_RankLabel"), "5");
    EXPECT_EQ(Target(SDKUI::FBPlayerInfoPanel, "m_HighQualityPhoto").GetComponent<RawImage>()->preferredWidth(), 256);
    // A picture that asks for no size is the network's own, as the rows of the ranking show theirs.
    EXPECT_EQ(Target(SDKUI::FBPlayerInfoPanel, "m_LowQualityPhoto").GetComponent<RawImage>()->preferredWidth(), 100);
    Tap(SDKUI::FBPlayerInfoPanel, "m_BtnClose");

    // Logout through the helper opens a panel first; the adapter is logged out once its button has
    // been tapped.
    FBHelper::S()->Logout();
    ASSERT_TRUE(UntilOpen(SDKUI::FBLogoutPanel));
    Tap(SDKUI::FBLogoutPanel, "m_OkButton");
    EXPECT_FALSE(m_Network.isLoggedIn());
    // Logged out, the player has no record to show.
    Open(SDKUI::FBPlayerInfoPanel);
    RunFrames(5);
    EXPECT_EQ(TextOf(SDKUI::FBPlayerInfoPanel, "m_NameLabel"), "-");
    EXPECT_EQ(TextOf(SDKUI::FBPlayerInfoPanel, "m_RankLabel"), "-");
    Tap(SDKUI::FBPlayerInfoPanel, "m_BtnClose");

    Open(SDKUI::FBTestPanel);
    Tap(SDKUI::FBTestPanel, "m_ShareButton");
    EXPECT_EQ(m_Log.Count("This is the share Button Click"), 1);
}

}  // namespace
}  // namespace Dorvi
