/*
 * Opens the cards panel in each language and reads the prize text and the icon of its six cards.
 * The text tells which kind of card it is, and the icon must agree.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/render/atlas/sprite.h"
#include "engine/ui/graphics/image.h"
#include "game/uiid.h"
#include "support/game/game_test.h"
#include "ui/panels/ui_mgr.h"

// The face of each flip card: its icon goes with its prize, and a cash card's icon is lettered in the player's
// language.
namespace Tallowin::Game {
namespace {

class CardFacesTest : public Testing::GameTest, public testing::WithParamInterface<bool> {};

INSTANTIATE_TEST_SUITE_P(Languages, CardFacesTest, testing::Bool(),
                         [](const auto& info) { return info.param ? "en" : "pt"; });

TEST_P(CardFacesTest, ACashCardShowsTheLanguagesCashIconAndADiamondCardTheDiamonds) {
    const bool isEnglish = GetParam();
    m_Options.isEnglish = isEnglish;
    Boot(R"({"passDay": 0, "PaypalCount": "123.45", "DiamondCount": 678})");
    UIMgr::S()->OpenPanel(UIID::CardsPanel);
    Do("until CardsPanel");

    // A prize in the other currency, like "R$ 5" in the English game, does not begin with this
    // mark. It is then taken for diamonds and fails for want of a plus sign.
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
    // Both kinds have to turn up among the six, or one of the branches above would have checked
    // nothing.
    EXPECT_GT(cashCards, 0);
    EXPECT_GT(diamondCards, 0);
}

}  // namespace
}  // namespace Tallowin::Game
