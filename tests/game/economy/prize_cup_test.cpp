#include "engine/input/input.h"
#include "engine/scene/node.h"
#include "engine/ui/screen_space.h"
#include "game/boot_and_arena/save/player_info_mgr.h"
#include "game/economy/prize_cup/prize_cup_mgr.h"
#include "game/uiid.h"
#include "platform/json_record.h"
#include "support/game/game_test.h"
#include "ui/panels/registry/ui_data_table.h"

namespace Tallowin::Game {
namespace {

class PrizeCupTest : public Testing::GameTest {
protected:
    PrizeCupTest() {
        Boot();
        UIDataTable::AddPanelData(UIID::PrizeCupPanel, nullptr, "PrizeCupPanel/PrizeCupPanel");
        data().InitUserCupData();
    }

    static GameData& data() { return *PlayerInfoMgr::data(); }
    static PrizeCupMgr& cup() { return *PrizeCupMgr::S(); }
    static std::string Shown(std::string_view target) { return TextOf(UIID::PrizeCupPanel, target); }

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
    cup().ShowPrizeCupPanelWithMatch();
    Do("wait 1.5");
    EXPECT_EQ(Shown("State"), "Match a competion for 2 S");
    Do("wait 2");
    const std::string last = std::to_string(data().listVirtualUserDatas.size());
    EXPECT_EQ(Shown("Own/Rank"), last);
    Do("tap PrizeCupPanel Claim\n wait 0.3\n expect /toast == \"The game is not over yet\"");

    Reload();
    cup().AddPrizeCup(20);
    Do("wait 0.5");
    EXPECT_EQ(Shown("Own/Cups"), "20");
    EXPECT_FALSE(Target(UIID::PrizeCupPanel, "Own/Medal").activeSelf());
    Do("wait 1");
    EXPECT_TRUE(Target(UIID::PrizeCupPanel, "Own/Medal").activeSelf());
    EXPECT_EQ(data().userLastRank, 0);

    Input::PostPointerDown(ScreenCenter(Target(UIID::PrizeCupPanel, "Own/Chest")));
    Do("wait 2\n expect /toast has \"first three\"");
    Input::PostPointerUp({});

    LetTheMatchEnd();
    EXPECT_EQ(Shown("Clock/Label"), "no match yet");
    cup().AddPrizeCup(5);
    EXPECT_EQ(data().userPrizeCupData->prizeCupCount, 20);
    Do("tap PrizeCupPanel Claim\n wait 3.5\n tap PrizeCupPanel Claim");
    Reload();
    cup().GetPrizeCupReward();
    EXPECT_EQ(data().DiamondCount, 100000);
    EXPECT_EQ(Shown("Own/Cups"), "0");
}

TEST_F(PrizeCupTest, OnlyTheFirstThreeWinAndThePlayerLosesATie) {
    for (const auto& [rivals, diamonds] : {std::pair{1, 80000}, {2, 80000}, {3, 0}}) {
        data().DiamondCount = 0;
        cup().StartNewPrizeCupMatch();
        for (int i = 0; i < rivals; ++i) data().AlocateRobotData(0, 50, 100 + i);
        data().AddPrizeCupCount(50);
        EXPECT_EQ(data().ResortUsersRankNoChange(), rivals);
        LetTheMatchEnd();
        cup().GetPrizeCupReward();
        EXPECT_EQ(data().DiamondCount, diamonds);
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

}  // namespace
}  // namespace Tallowin::Game
