#include <string>

#include <gtest/gtest.h>

#include "game/uiid.h"
#include "support/game/panel_lines.h"
#include "ui/panels/ui_mgr.h"

// The pictures of the prizes on offer: a flip card's icon goes with its prize, a cash card's icon is lettered in the
// player's language, and the box shows its own reward picture.
namespace Tallowin::Game {
namespace {

using PrizePicturesTest = Testing::PanelLinesTest;
using PrizePicturesInLanguageTest = Testing::InLanguages<>;

INSTANTIATE_TEST_SUITE_P(, PrizePicturesInLanguageTest, testing::Bool(), Testing::LanguageName);

TEST_P(PrizePicturesInLanguageTest, ACashCardShowsTheLanguagesCashIconAndADiamondCardTheDiamonds) {
    Boot(R"({"passDay": 0, "PaypalCount": "123.45", "DiamondCount": 678})");
    UIMgr::S()->OpenPanel(UIID::CardsPanel);
    Do("until CardsPanel");

    int cashCards = 0, diamondCards = 0;
    for (int card = 0; card < 6; ++card) {
        const std::string item = "m_CardItemList." + std::to_string(card);
        const std::string prize = TextOf(UIID::CardsPanel, item + ".m_CountTex");
        const std::string icon = SpriteOf(UIID::CardsPanel, item + ".m_IconImg");
        SCOPED_TRACE(prize);
        if (prize.starts_with(InLanguage("$ ", "R$ "))) {
            ++cashCards;
            EXPECT_EQ(icon, "cashtype_2_" + Language());
        } else {
            ++diamondCards;
            EXPECT_TRUE(prize.starts_with("+"));
            EXPECT_EQ(icon, "card_diamond");
        }
    }
    EXPECT_GT(cashCards, 0);
    EXPECT_GT(diamondCards, 0);
}

TEST_F(PrizePicturesTest, TheBoxShowsItsRewardPicture) {
    Boot(R"({"passDay": 0, "TreasureBoxCount": 7})");
    UIMgr::S()->OpenPanel(UIID::TreasureBoxPanel);
    Do("until TreasureBoxPanel");
    EXPECT_EQ(SpriteOf(UIID::TreasureBoxPanel, "m_RewardImg"), "rewardsimg_10");
}

}  // namespace
}  // namespace Tallowin::Game
