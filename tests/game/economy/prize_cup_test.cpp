#include <cstdint>
#include <tuple>
#include <utility>

#include "core/util/random_helper.h"
#include "engine/input/input.h"
#include "engine/scene/node.h"
#include "engine/ui/screen_space.h"
#include "game/boot_and_arena/save/player_info_mgr.h"
#include "game/economy/prize_cup/prize_cup_mgr.h"
#include "game/uiid.h"
#include "platform/json_record.h"
#include "support/game/panel_lines.h"
#include "ui/panels/registry/ui_data_table.h"
#include "ui/panels/ui_mgr.h"

namespace Tallowin::Game {
namespace {

class PrizeCupTest : public Testing::PanelLinesTest {
protected:
    void SetUp() override {
        Boot();
        UIDataTable::AddPanelData(UIID::PrizeCupPanel, nullptr, "PrizeCupPanel/PrizeCupPanel");
        data().InitUserCupData();
    }

    static GameData& data() { return *PlayerInfoMgr::data(); }
    static PrizeCupMgr& cup() { return *PrizeCupMgr::S(); }
    static std::string Text(std::string_view target) { return TextOf(UIID::PrizeCupPanel, target); }

    static void Reload() {
        data() = Platform::FromJson<GameData>(Platform::ToJson(data()));
        data().InitUserCupData();
    }
    void LetTheMatchEnd() {
        m_Clock.SetNow(m_Clock.now().AddDays(1));
        Do("wait 1.1");
    }
};

TEST_F(PrizeCupTest, AMatchIsPlayedInThePanelAndPaysOnce) {
    // The countdown says 3, 2 and 1 a second apart, and then gives way to the table.
    cup().ShowPrizeCupPanelWithMatch();
    const std::string matching = "Frame/Content/Matching";
    const std::string table = "Frame/Content/Table";
    double seconds = 0;
    for (const auto& [at, count] : {std::pair{0.95, 3}, {1.05, 2}, {1.95, 2}, {2.05, 1}, {2.95, 1}}) {
        SCOPED_TRACE(at);
        Do("wait " + std::to_string(at - std::exchange(seconds, at)));
        ExpectLines("PrizeCupPanel",
                    {{matching + "/State", "Match a competion for " + std::to_string(count) + " S"}, Hidden(table)});
    }
    Do("wait 0.1");
    ExpectLines("PrizeCupPanel", {Hidden(matching), Shown(table)});
    const std::string last = std::to_string(data().listVirtualUserDatas.size());
    EXPECT_EQ(Text("Own/Rank"), last);
    Do("tap PrizeCupPanel Claim\n wait 0.3\n expect /toast == \"The game is not over yet\"");

    Reload();
    // The climb to the top is told a second after the cups come, and the own row shows its medal 0.3 s after that.
    cup().AddPrizeCup(20);
    const std::string own = table + "/Own";
    const std::string climb = table + "/Climb";
    seconds = 0;
    for (const auto& [at, isClimbShown, isMedalShown] :
         {std::tuple{0.95, false, false}, {1.05, true, false}, {1.25, true, false}, {1.35, true, true}}) {
        SCOPED_TRACE(at);
        Do("wait " + std::to_string(at - std::exchange(seconds, at)));
        ExpectLines("PrizeCupPanel",
                    {{own + "/Cups", "20"},
                     isClimbShown ? Shown(climb) : Hidden(climb),
                     isMedalShown ? Shown(own + "/Medal").WithSprite("medal_1") : Hidden(own + "/Medal")});
    }
    EXPECT_EQ(data().userLastRank, 0);

    // The chest tells what the first three win when it is held, not when it is tapped.
    const Vec2 chest = ScreenCenter(Target(UIID::PrizeCupPanel, "Own/Chest"));
    Input::PostPointerDown(chest);
    Do("wait 0.1");
    Input::PostPointerUp(chest);
    Do("wait 1\n expect /toast == null");
    Input::PostPointerDown(chest);
    Do("wait 2\n expect /toast has \"first three\"");
    Input::PostPointerUp({});

    LetTheMatchEnd();
    EXPECT_EQ(Text("Clock/Label"), "no match yet");
    cup().AddPrizeCup(5);
    EXPECT_EQ(data().userPrizeCupData->prizeCupCount, 20);
    Do("tap PrizeCupPanel Claim\n wait 3.5\n tap PrizeCupPanel Claim");
    Reload();
    cup().GetPrizeCupReward();
    EXPECT_EQ(data().DiamondCount, 100000);
    EXPECT_EQ(Text("Own/Cups"), "0");
}

// A tie loses: the player stands after the rivals with as many cups. Out of the first three, the player is told one
// of the four consolation lines, as drawn; the last comes twice.
TEST_F(PrizeCupTest, OnlyTheFirstThreeWinAndThePlayerLosesATie) {
    struct Case {
        int rivals, diamonds;
        /// The draw among the consolation lines, and the one told; none where the player wins.
        int draw = 0;
        const char* consolation = nullptr;
    };
    for (const auto& [rivals, diamonds, draw, consolation] :
         {Case{1, 80000}, Case{2, 80000}, Case{3, 0, 0, "There is more to come！"},
          Case{3, 0, 1, "Be brave no matter what your life is like to you."},
          Case{3, 0, 2, "Hope you always come among the best."},
          Case{3, 0, 3, "Hope you always come among the best."}}) {
        SCOPED_TRACE(testing::Message() << rivals << " rivals, draw " << draw);
        data().DiamondCount = 0;
        cup().StartNewPrizeCupMatch();
        for (int i = 0; i < rivals; ++i) data().AlocateRobotData(0, 50, 100 + i);
        data().AddPrizeCupCount(50);
        EXPECT_EQ(data().ResortUsersRankNoChange(), rivals);
        LetTheMatchEnd();
        // The toasts of the case before are gone.
        Do("wait 3");
        for (std::int32_t seed = 1;; ++seed) {
            RandomHelper::seed = seed;
            if (RandomHelper::Range(0, 4) == draw) {
                RandomHelper::seed = seed;
                break;
            }
        }
        cup().GetPrizeCupReward();
        EXPECT_EQ(data().DiamondCount, diamonds);
        if (consolation) {
            Do("wait 0.2");
            EXPECT_EQ(Do("state")["toast"].AsString(), consolation);
        }
    }
}

TEST_F(PrizeCupTest, EntrantsGrowToACapThatRisesWithThePlayersDiamonds) {
    for (const auto& [diamonds, cap] : {std::pair{499'999, 2}, {500'000, 4}, {800'000, 6}, {2'000'000, 10}}) {
        data().DiamondCount = diamonds;
        cup().StartNewPrizeCupMatch();
        for (int look = 0; look < 300; ++look) data().GetListPrizeData();
        int mostGained = 0;
        for (const auto& entrant : data().listVirtualUserDatas) {
            mostGained = std::max(mostGained, entrant->prizeCupCount - entrant->initVal);
        }
        EXPECT_EQ(mostGained, cap);
        EXPECT_THAT(data().listVirtualUserDatas.size(), testing::AllOf(testing::Ge(11u), testing::Le(22u)));
        EXPECT_EQ(data().userPrizeCupData->prizeCupCount, 0);
    }
}

class PrizeCupLanguageTest : public Testing::InLanguages<PrizeCupTest> {};

INSTANTIATE_TEST_SUITE_P(, PrizeCupLanguageTest, testing::Bool(), Testing::LanguageName);

// Row i of the table shows entrant i at rank i + 1: the medal of its place for the first three, the number after them;
// the player's own row, named in the player's language, gives the rank that the panel was asked to show.
TEST_P(PrizeCupLanguageTest, TheTableShowsEachEntrantAtItsRank) {
    cup().StartNewPrizeCupMatch();
    data().listVirtualUserDatas.clear();
    // They cannot grow, so the counts stay as they are.
    for (int i = 0; i < 12; ++i) data().AlocateRobotData(0, 40 - 3 * i, 2 + i);
    data().listVirtualUserDatas.push_back(data().userPrizeCupData);
    data().AddPrizeCupCount(23);
    data().userLastRank = 8;
    cup().ForcePassMatchProgressShowPrizePanel(false);
    Do("until PrizeCupPanel\n wait 0.5");

    struct Row {
        std::string rank, name, cups;
        /// Empty for none.
        std::string medal;
    };
    std::vector<Row> rows;
    Row own;
    for (const ShownNode& node : Tree("PrizeCupPanel")) {
        const std::string& path = node.path;
        const std::string part = path.substr(path.rfind('/') + 1);
        const std::string text = node.text.value_or("");
        if (path.ends_with("content/CupRow")) rows.emplace_back();
        Row* row = path.find("/Own/") != std::string::npos      ? &own
                   : path.find("/CupRow/") != std::string::npos ? &rows.back()
                                                                : nullptr;
        if (!row) continue;
        if (part == "Rank") row->rank = text;
        if (part == "Name") row->name = text;
        if (part == "Cups") row->cups = text;
        if (part == "Medal") row->medal = node.sprite.value_or("none");
    }
    ASSERT_GE(rows.size(), 7u);
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rows[i].medal, i < 3 ? "medal_" + std::to_string(i + 1) : "");
        EXPECT_EQ(rows[i].rank, i < 3 ? "" : std::to_string(i + 1));
        EXPECT_THAT(rows[i].name, testing::MatchesRegex("user\\*\\*\\*[1-9][0-9]{4}"));
        EXPECT_EQ(rows[i].cups, std::to_string(40 - 3 * i));
    }
    const std::string you(InLanguage("You", "Você"));
    EXPECT_EQ(rows[6].rank, "7");
    EXPECT_EQ(rows[6].name, you);
    EXPECT_EQ(rows[6].cups, "23");
    EXPECT_EQ(rows[6].medal, "");
    EXPECT_EQ(own.rank, "7");
    EXPECT_EQ(own.name, you);
    EXPECT_EQ(own.cups, "23");
    EXPECT_EQ(own.medal, "");

    UIMgr::S()->ClosePanelAsUIID(UIID::PrizeCupPanel);
    Do("until-closed PrizeCupPanel");
    cup().ForcePassMatchProgressShowPrizePanel(true);
    Do("until PrizeCupPanel");
    EXPECT_EQ(Text("Own/Rank"), "9");
}

}  // namespace
}  // namespace Tallowin::Game
