#include <string>

#include <gtest/gtest.h>

#include "engine/render/atlas/sprite.h"
#include "engine/ui/graphics/image.h"
#include "game/uiid.h"
#include "support/game/game_test.h"
#include "ui/panels/ui_mgr.h"

// The pictures of the prizes on offer: a flip card's icon goes with its prize, a cash card's icon is lettered in the
// player's language, and the box shows its own reward picture.
namespace Tallowin::Game {
namespace {

using PrizePicturesTest = Testing::GameTest;
class PrizePicturesInLanguageTest : public Testing::GameTest, public testing::WithParamInterface<bool> {};

INSTANTIATE_TEST_SUITE_P(Languages, PrizePicturesInLanguageTest, testing::Bool(),
                         [](const auto& info) { return info.param ? "en" : "pt"; });

TEST_P(PrizePicturesInLanguageTest, ACashCardShowsTheLanguagesCashIconAndADiamondCardTheDiamonds) {
    const bool isEnglish = GetParam();
    m_Options.isEnglish = isEnglish;
    Boot(R"({"passDay": 0, "PaypalCount": "123.45", "DiamondCount": 678})");
    UIMgr::S()->OpenPanel(UIID::CardsPanel);
    Do("until CardsPanel");

    const std::string cashMark = isEnglish ? "$ " : "R$ ";
    int cashCards = 0, diamondCards = 0;
    for (int card = 0; card < 6; ++card) {
        const std::string item = "m_CardItemList." + std::to_string(card);
        const std::string prize = TextOf(UIID::CardsPanel, item + ".m_CountTex");
        const std::string icon = Target(UIID::CardsPanel, item + ".m_IconImg").GetComponent<Image>()->sprite()->name();
        SCOPED_TRACE(prize);
        if (prize.starts_with(cashMark)) {
            ++cashCards;
            EXPECT_EQ(icon, isEnglish ? "cashtype_2_en" : "cashtype_2_pt");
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
    EXPECT_EQ(Target(UIID::TreasureBoxPanel, "m_RewardImg").GetComponent<Image>()->sprite()->name(), "rewardsimg_10");
}

}  // namespace
}  // namespace Tallowin::Game
