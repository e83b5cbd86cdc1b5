/*
 * Drives the scene handlers, the viewer of floating icons and the debug panel: nodes are put on a
 * host panel, fields are filled and buttons tapped, and the outcome is read from the journal, the
 * log or the manager. Loads and answers come in with the frames, so frames have to run before
 * their results are checked. Host must come before Enter and Press, which look for their nodes on
 * that panel.
 */
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/input_field.h"
#include "services/rewards/scenes/float_scene_viewer.h"
#include "support/services/rewards_test.h"

namespace Dorvi {
namespace {

using Testing::LastRecorded;
using Testing::Recorded;

class RewardsWidgetsTest : public Testing::RewardsTest {
protected:
    static constexpr int kHost = 9001;

    /// Opens a panel that carries nothing but this node.
    void Host(const std::string& child) {
        AddPanel(kHost, "Host",
                 R"({"use": "Panel", "components": {"AbstractPanel": {}}, "children": [)" + child + "]}");
        Open(kHost);
    }

    void Enter(const char* field, const char* text) { Target(kHost, field).GetComponent<InputField>()->SetText(text); }

    void Press(const char* button) {
        Tap(kHost, button);
        RunFrames(kChainFrames);
    }
};

TEST_F(RewardsWidgetsTest, TheRegistryRefusesUsedKeysAndUnknownKinds) {
    Log::SetLevel(LogLevel::Max);
    ExpectWarning("ox_scene already contains key a");
    ExpectWarning("unknown kind Banner");
    // Keys are shared by the kinds, so the second a is refused even as a native scene and the
    // first stays a dialog. An unknown kind and an empty scene id add nothing, which leaves card
    // as the one native handler. The id {0} shows that a scene's name reaches the log as plain
    // text and is not taken as a format.
    ox().AddSceneHandler("a", "invite", "DialogScene");
    ox().AddSceneHandler("a", "invite", "NativeScene");
    ox().AddSceneHandler("b", "invite", "Banner");
    ox().AddSceneHandler("c", "", "NativeScene");
    ox().AddSceneHandler("card", "invite", "NativeScene");
    ox().AddSceneHandler("lost", "{0}", "DialogScene");
    EXPECT_EQ(ox().GetAllNativeSceneHandlers().size(), 1u);
    EXPECT_TRUE(ox().GetAllFloatSceneHandler().empty());

    int failures = 0, clicks = 0;
    // The load of lost fails in a later frame, so a listener added now still hears it.
    ox().GetDialogSceneHandler("lost")->OnFailedToLoad.Add([&](auto&, const auto&) { ++failures; });
    ox().GetNativeSceneHandler("card")->OnClicked.Add([&](auto&) { ++clicks; });
    RunFrames(kChainFrames);
    ox().GetNativeSceneHandler("card")->Show();
    ox().GetDialogSceneHandler("a")->Show();
    RunFrames(kChainFrames);
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(clicks, 1);
    for (const char* line : {"ox_DialogScene_FailedToLoad_lost3002: unknown scene {0}", "ox_DialogScene_Closed_a",
                             "ox_NativeScene_Loaded_card, NativeInfo: Invite", "ox_NativeScene_Shown_card"}) {
        EXPECT_EQ(m_Log.Count(line), 1) << line;
    }
}

TEST_F(RewardsWidgetsTest, AViewerDrivesItsFirstIconOnceThatHasLoaded) {
    Host(R"({"name": "Icon", "components": {"Image": {"sprite": "icon_gift"}, "FloatSceneViewer": {}}})");
    RunFrames();
    EXPECT_FALSE(Target(kHost, "Icon").GetComponent<Image>()->enabled());
    FloatSceneViewer& viewer = *Target(kHost, "Icon").GetComponent<FloatSceneViewer>();
    // Two handlers are set one after the other and the viewer keeps the first: the scene shown at
    // the end is invite.
    for (const char* key : {"invite", "missions"}) {
        ox().AddSceneHandler(key, key, "FloatScene", 64, 64);
        viewer.SetFloatSceenHandler(ox().GetFloatSceneHandler(key));
    }
    RunFrames(kChainFrames);
    // The handlers have had their frames, but Load has not been called on the viewer, so nothing
    // may be shown.
    viewer.Show();
    EXPECT_TRUE(Recorded("rewards_scenes", "show").empty());

    viewer.Load();
    RunFrames(kChainFrames);
    viewer.Show();
    viewer.SetPositionRelative(Sdk::ScenePosition::TopRight, 0.1f, 0);
    EXPECT_EQ(LastRecorded("rewards_scenes", "show"), R"({"scene":"invite"})");
    EXPECT_EQ(LastRecorded("rewards_scenes", "position"), R"({"position":2,"x":1,"y":0,"scene":"invite"})");
}

TEST_F(RewardsWidgetsTest, TheDebugPanelOpensAndEachButtonSendsItsRequest) {
    SDKConfig::S()->richOXConfig.roxShareConfig.enable = true;
    LogIn();
    Host(R"({"use": "RichOXDemo"})");
    const CanvasGroup& group = *Target(kHost, "Group").GetComponent<CanvasGroup>();
    EXPECT_EQ(group.alpha(), 0);
    EXPECT_FALSE(CanTap(kHost, "User"));
    Press("Toggle");
    EXPECT_EQ(group.alpha(), 1);
    Enter("Name", "500");
    Enter("Card", "1");
    // The phone field doubles as the amount of VariableMission: this 10 is the 10.0 in the first
    // do_mission below.
    Enter("Phone", "10");

    // The steps share one user and their order counts: missions earn what the exchanges and
    // withdrawals after them spend. The id is entered before the press even when it is empty, so
    // that none is left over from the step before.
    const struct {
        const char *button, *id, *line;
    } kSteps[] = {{"User", "", "ox_user_info:Player 1/"},
                  {"Strategy", "", "ox_fetch_normal_strategy:{"},
                  {"VariableMission", "drawp", "ox_do_variable_mission:{"},
                  {"Mission", "coins", "ox_do_mission:{"},
                  {"Exchange", "coins_to_cash", "ox_transform:{"},
                  {"Mission", "coins", "ox_do_mission:{"},
                  {"VariableExchange", "coins_to_cash", "ox_variable_transform:{"},
                  {"Assets", "", "ox_query_asset:{"},
                  {"QuickWithdraw", "small", "ox_extremeWithdraw:True"},
                  {"Withdraw", "large", "ox_withdraw:True"},
                  {"Record", "coins", "ox_mission_record:[{"},
                  {"Records", "", "ox_all_mission_record:[{"},
                  {"Install", "", "True"},
                  {"Link", "", "ox_gen_url:test?uid=local-1"},
                  {"Banks", "", "ox_piggy_query:{"},
                  {"DrawBank", "", "ox_piggy_withdraw:False"}};
    ExpectError("the piggy bank opens tomorrow");
    for (const auto& [button, id, line] : kSteps) {
        const int before = m_Log.Count(line);
        Enter("TaskId", id);
        Press(button);
        // The expected texts are openings of lines, or just True, which other output may match
        // too, so the count has to grow but not by a fixed number.
        EXPECT_GT(m_Log.Count(line), before) << button;
    }
    Press("Referrals");
    EXPECT_FALSE(ox().chiefInfo().inviteAwardMap.empty());
    const Sdk::UserInfo& user = ox().userInfo();
    ASSERT_FALSE(user.deviceId.empty());
    EXPECT_EQ(m_Log.Count(fmt::format("ox_user_info:{}/{}/False/{}/", user.name, user.deviceId, user.avatar)), 1);
    // Index 0, because the two presses of Mission add do_mission calls after this one.
    EXPECT_EQ(Testing::Recorded("rewards", "do_mission").at(0).Dump(),
              R"({"strategyId":0,"taskId":"drawp","amount":10.0})");
    EXPECT_EQ(Testing::LastRecorded("rewards", "piggy_bank_withdraw"), R"({"piggyId":1030})");
    EXPECT_EQ(Testing::LastRecorded("rewards", "gen_share_url"), R"({"shareUrl":"test","params":{"uid":"local-1"}})");

    const double cash = ox().GetCashCount();
    m_Log.Allow("amount");
    Enter("TaskId", "drawp");
    // An amount that is no number must not earn anything, so the cash has to stay as it was.
    Enter("Phone", "ten");
    Press("VariableMission");
    EXPECT_EQ(ox().GetCashCount(), cash);

    Press("Toggle");
    EXPECT_FALSE(CanTap(kHost, "User"));
    EXPECT_EQ(group.alpha(), 0);
}

}  // namespace
}  // namespace Dorvi
