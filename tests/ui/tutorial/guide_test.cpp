/*
 * Feeds guides and their steps to the tutorial system as rows of text and checks what starts, what
 * finishes and what is recorded. Most tests call Start with guide rows and step rows, let time
 * pass, and compare the reports or the finished state. Others call the parameter parser directly,
 * with a spy command that keeps what it was given, or register a method for a cell to call. The
 * last one checks the files that hold guide infos.
 */
#include "core/files/file_path.h"
#include "core/persistence/data_record.h"
#include "platform/files/file.h"
#include "resources/tables/framework/guide_table.h"
#include "support/ui/tutorial_test.h"
#include "ui/tutorial/commands/abstract_guide_command.h"
#include "ui/tutorial/config/guide_config_param_process.h"
#include "ui/tutorial/config/method_registry.h"
#include "ui/tutorial/guide_info_helper.h"
#include "ui/tutorial/guide_module.h"
#include "ui/tutorial/guides/guide_mgr.h"

namespace Dorvi {
namespace {

using testing::ElementsAre;
using GuideTest = Testing::TutorialTest;

/// Keeps the parameters of every instance.
struct SpyCommand final : AbstractGuideCommand {
    void SetParam(const Args& pv) override { params.push_back(pv); }
    void OnStart() override { ++starts; }

    // The list is shared by all instances and grows in the order they receive parameters; the
    // tests below index into it by that order.
    static inline std::vector<Args> params;
    static inline int starts = 0;
};

TEST_F(GuideTest, SkippedAndSpentGuidesFinishAndReleaseThoseThatWait) {
    ExpectError("Create Trigger Failed:Nonsense");
    // This stands for earlier progress: 31 is the only step of guide 3 and a key frame, so the
    // guide counts as finished without being run.
    DataRecord::S()->SetInt("guidekey_3", 31);
    std::vector<int> started;
    // The handler is in place before Start, since guides 5 and 4 are already under way when Start
    // returns.
    EventSystem::S()->Register(EngineEventID::OnGuideIdChange,
                               [&](int, const Args& args) { started.push_back(args[0].As<int>()); });
    Start({"1 EmptyTrigger - 0 EmptyTrigger", "2 Nonsense - 1 -", "3 EmptyTrigger - 2 -", "4 EmptyTrigger - 3 -",
           "5 EmptyTrigger - 3 TopPanelTrigger:Shop", "6 EmptyTrigger - 4 -"},
          {"11 1 EmptyTrigger DelayCommand - 0 0", "31 3 EmptyTrigger DelayCommand - 0 1",
           "41 4 EmptyTrigger DelayCommand:1 - 0 0", "51 5 EmptyTrigger DelayCommand:9 - 0 0",
           "61 6 EmptyTrigger DelayCommand - 0 0"});
    for (const int id : {1, 2, 3}) EXPECT_TRUE(GuideMgr::IsGuideFinish(id)) << id;
    // Guides 4 and 5 both wait for 3, and 5 is expected to go first. Guide 6 waits for 4 and is
    // still held back.
    EXPECT_THAT(started, ElementsAre(5, 4));
    EXPECT_FALSE(GuideModule::GuideIsFinish());

    // This outlasts the delay of 1 in guide 4 but not the 9 in guide 5, so it is the end of 4 that
    // releases 6.
    RunSeconds(1.2);
    EXPECT_THAT(started, ElementsAre(5, 4, 6));
    EXPECT_TRUE(GuideModule::GuideIsFinish());
}

TEST_F(GuideTest, AStepThatFinishesAsItStartsRunsOnceAndStartsNothingMore) {
    GuideMgr::S()->RegisterGuideCommand<SpyCommand>();
    Start({"1 EmptyTrigger;TopPanelTrigger:Home - 0 -"},
          {"11 1 EmptyTrigger;EmptyTrigger OpenPanelCommand:Dorvi.EngineUI,RatePanel;SpyCommand - 0 0",
           "12 1 EmptyTrigger EventPauseCommand;OpenPanelCommand;EventPauseCommand - 11 0"});
    RunFrames(5);
    EXPECT_THAT(m_Reports, ElementsAre("Start_11", "Finish_11", "Start_12", "Finish_12"));
    // OpenPanelCommand finishes step 11 at once, so the SpyCommand behind it must not be started.
    EXPECT_EQ(SpyCommand::starts, 0);
    EXPECT_TRUE(GuideMgr::IsGuideFinish(1));
    // Step 12 has a pause on either side of the command that finishes it. Buy can be tapped only
    // if the first was undone and the second did not take hold.
    EXPECT_TRUE(CanTap(kShop, "Buy"));
}

TEST_F(GuideTest, ALaterStepFinishesEarlierOnesAndRecordsTheKeyFrameBeforeIt) {
    // Sent before the guide exists, this event must not count: after a second only step 11 has
    // started.
    EventSystem::S()->Send(EngineEventID::OnShare2Social);
    Start({"1 EmptyTrigger - 0 -"},
          {"11 1 EmptyTrigger DelayCommand:99 - 0 0", "12 1 EmptyTrigger DelayCommand - 13 1",
           "13 1 EventTrigger:Dorvi.EngineEventID,OnShare2Social PlayAudioCommand:ButtonSou,true - 0 0",
           "14 1 EventTrigger:Dorvi.EngineEventID,Misspelt DelayCommand - 0 1"});
    ExpectError("\"Misspelt\"");
    RunSeconds(1);
    EXPECT_THAT(m_Reports, ElementsAre("Start_11"));

    EventSystem::S()->Send(EngineEventID::OnShare2Social);
    RunSeconds(2);
    // Step 13 finishes 11 along with itself, although the delay of 99 is far from over.
    EXPECT_THAT(m_Reports, ElementsAre("Start_11", "Start_13", "Finish_11", "Finish_13"));
    // The record holds 12, the key frame before 13, even though 12 itself was not started.
    EXPECT_EQ(GuideMgr::GetGuideLastStep(1), 12);
    // Step 14 waits for an event name that does not exist, which keeps the guide open.
    EXPECT_FALSE(GuideMgr::IsGuideFinish(1));
}

TEST_F(GuideTest, CellsShareTheirCommonParametersAndLeaveOutWhatIsFaulty) {
    using namespace GuideConfigParamProcess;
    // Naming the type twice registers it twice, and the second time draws the warning expected
    // below.
    GuideMgr::S()->RegisterGuideCommand<SpyCommand, SpyCommand>();
    ExpectWarning("Already Add Creator for :SpyCommand");
    ExpectWarning("Invalid Param For Process:#1,#2,#3,#x");
    ExpectError("Create RuntimeParam Failed:Odd");
    ExpectError("Create Command Failed:Nope");

    // The empty entry and Nope are dropped, which leaves four commands. Only three of them get
    // parameters, because the SpyCommand without a colon is given none.
    const auto commands = LoadCommands("SpyCommand:#0, a:ignored;;Nope;SpyCommand:#1,#2,#3,#x;SpyCommand;SpyCommand:#0",
                                       "UINodeFinder:Home,Play;plain;Odd:1");
    EXPECT_EQ(commands.size(), 4);
    const std::vector<Args>& params = SpyCommand::params;
    ASSERT_EQ(params.size(), 3);
    EXPECT_EQ(FinderAt(params[0], 0)->FindNode(false), &Target(kHome, "Play"));
    // Both commands that name #0 hold the same finder object, not two equal ones.
    EXPECT_EQ(FinderAt(params[0], 0), FinderAt(params[2], 0));
    // The space after the comma is kept, while the text from the second colon on is cut off.
    EXPECT_EQ(TextAt(params[0], 1), " a");
    EXPECT_EQ(TextAt(params[1], 0), "plain");
    // #2 could not be created, #3 is past the end of the three common parameters and #x is no
    // number; each leaves a null in its place, so the positions do not shift.
    for (const int faulty : {1, 2, 3}) EXPECT_TRUE(params[1][faulty].isNull());

    // An entry that ends in a colon is given its parameters, none; one without a colon is given nothing.
    LoadCommands("SpyCommand:;SpyCommand", std::nullopt);
    ASSERT_EQ(params.size(), 4);
    EXPECT_TRUE(params.back().empty());

    // Only a table without the column passes the sign through.
    TDGuideTable::Parse("Id\nint\nId\n1\n");
    LoadCommands("SpyCommand:#0", CommonParamOf(*TDGuideTable::GetData(1)));
    EXPECT_EQ(TextAt(params.back(), 0), "#0");
    TDGuideTable::Parse("Id\tCommonParam\nint\tstring\nId\tCommonParam\n1\t\n");
    LoadCommands("SpyCommand:#0", CommonParamOf(*TDGuideTable::GetData(1)));
    // The column is there but its cell is empty, so #0 is looked up and yields an empty text.
    EXPECT_EQ(TextAt(params.back(), 0), "");
}

TEST_F(GuideTest, AMethodFindsANodeOrSaysWhyNot) {
    GuideMgr::S();
    MethodRegistry::Add<AbstractPanel>(
        "Child", [](AbstractPanel& panel, const std::string& name) { return panel.node().Find(name); });
    const auto finds = [](const std::string& cell) {
        // The cell under test becomes common parameter 2, and may itself refer to 0, the Home
        // panel, or 1, its Play node. The trigger is ready only if the call yields a visible node.
        return GuideConfigParamProcess::LoadTrigger("UINodeVisibleTrigger:#2",
                                                    "UINodeFinder:Home;UINodeFinder:Home,Play;MonoFuncCall:" + cell)[0]
            ->isReady();
    };
    EXPECT_TRUE(finds("#0,Dorvi.AbstractPanel,Child,Play"));
    // Four of these cells are expected to log something: the missing argument, the unknown type,
    // #1 whose Play node has no AbstractPanel, and the unknown method. The others fail quietly.
    for (const char* cell : {"#0,Dorvi.AbstractPanel,Child,None", "#0,Dorvi.AbstractPanel,ShowSelfPanel",
                             "#0,Dorvi.AbstractPanel,Child", "#0,Odd,Child", "#1,Dorvi.AbstractPanel,Child",
                             "#0,Dorvi.AbstractPanel,Odd", "text,Dorvi.AbstractPanel,Child,Play", "#0"}) {
        EXPECT_FALSE(finds(cell)) << cell;
    }
    ExpectException("wrong number of arguments");
    ExpectError("Not Find Type Class:Odd");
    ExpectError("Not Find Componment:Dorvi.AbstractPanel");
    ExpectError("Not Find Method Info:Odd");
}

TEST_F(GuideTest, GuideInfosAreSavedAndExportedAnew) {
    GuideInfoHelper::SaveGuideInfo("Home", {"1,2", "3,4"});
    EXPECT_EQ(GuideInfoHelper::GetGuideInfo("Home")->Position2, "3,4");

    // Renaming the saved file shows that the export goes by the files it finds: Shop now carries
    // Home's positions, and no exported file for Home may remain.
    std::filesystem::rename(GuideInfoHelper::GetEditorSavePath("Home"), GuideInfoHelper::GetEditorSavePath("Shop"));
    GuideInfoHelper::ExportAllGuideInfos();
    EXPECT_EQ(GuideInfoHelper::GetGuideInfo("Shop")->Position1, "1,2");
    EXPECT_FALSE(Platform::IsFile(FilePath::persistentDataPath4Res() + "GuideInfo/guide_Home.bin"));
}

}  // namespace

}  // namespace Dorvi
