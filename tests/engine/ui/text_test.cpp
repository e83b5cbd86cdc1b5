/*
 * Sets texts on one Text element of 40 units that may shrink to 20, and checks the layout it
 * builds. Most checks read the laid-out lines back as one string, so a wrong break or a tag taken
 * wrongly shows up as a plain difference. Box widths are taken from the measured width of a sample
 * text rather than written as numbers, so they follow the font's own metrics.
 */
#include "engine/ui/graphics/text.h"

#include "engine/render/atlas/sprite.h"
#include "platform/text/utf8.h"
#include "support/engine/canvas_test.h"
#include "support/engine/pictures.h"

namespace Engine {
namespace {

class TextTest : public Testing::CanvasTest {
protected:
    /// The lines joined by bars, with a star for a sprite.
    std::string Shown() const {
        std::u32string shown;
        for (const TextLayout::Line& line : m_Text.layout().lines()) {
            for (size_t i = line.begin; i < line.end; ++i) {
                // A character code of zero marks a sprite, which has no letter to encode.
                const char32_t code = m_Text.layout().characters()[i].code;
                shown += code ? code : U'*';
            }
            shown += U'|';
        }
        return Platform::EncodeUtf8(shown);
    }
    // Leaves the sample as the current text, and measures it at the size in force at the time.
    void MakeAsWideAs(std::string_view text) {
        m_Text.SetText(text);
        m_Text.node().SetSize({m_Text.preferredWidth(), 0});
    }

    Text& m_Text = Add<Text>(R"({"components": {"Text": {"fontSize": 40, "minFontSize": 20}}})");
};

TEST_F(TextTest, WrapsAtSpacesAndHyphensAndSplitsAWordOnlyWhenItMust) {
    // Without this a long text could get smaller instead of wrapping.
    m_Text.SetShrinkToFit(false);
    MakeAsWideAs("ação ação");
    const std::pair<const char*, const char*> cases[] = {
        {"", "|"},
        {"ação ação", "ação ação|"},
        {"ação ação   ação", "ação ação|ação|"},
        {"a\n\nb", "a||b|"},
        {"ação-açãoação", "ação-|açãoação|"},
        {"ação -12345", "ação|-12345|"},
        {"ação R$ 123", "ação|R$ 123|"},
        {"a açãoaçãoação", "a|açãoação|ação|"},
    };
    for (const auto& [text, lines] : cases) {
        m_Text.SetText(text);
        EXPECT_EQ(Shown(), lines);
    }
}

TEST_F(TextTest, ShrinksToFitAndSaysWhenEvenThatFails) {
    MakeAsWideAs("Parabéns");
    EXPECT_EQ(m_Text.shownFontSize(), 40);
    // Room for 0.76 of the width at 40 allows a size of 30.4, and 30 is shown.
    m_Text.node().SetSize({m_Text.preferredWidth() * 0.76f, 50});
    EXPECT_EQ(m_Text.shownFontSize(), 30);
    EXPECT_EQ(Shown(), "Parabéns|");
    EXPECT_FALSE(m_Text.overflows());

    m_Text.SetText("Parabéns, você ganhou um prêmio enorme");
    EXPECT_EQ(m_Text.shownFontSize(), 20);
    EXPECT_TRUE(m_Text.overflows());
    // The size is sought afresh for each text, so a short one returns from 20 to 40.
    m_Text.SetText("Oi");
    EXPECT_EQ(m_Text.shownFontSize(), 40);
}

TEST_F(TextTest, ReadsColourAndSpriteTagsAndShowsAnyOtherAsItStands) {
    AddAsset("digit.sprite", Testing::SpriteFile({.width = 10, .height = 20}, Testing::Filled(1, 1, {})));
    m_Text.SetSprites({Assets::Load<Sprite>("digit")});
    m_Text.SetText("a<color=#ff0000>b<color=blue>c</color>d</color>e");
    std::vector<std::optional<Color>> colors;
    for (const auto& character : m_Text.layout().characters()) colors.push_back(character.color);
    const Color red{1, 0, 0}, blue{0, 0, 1};
    // A closing tag gives back the colour around it, so d is red again, and e has none.
    EXPECT_THAT(colors, testing::ElementsAre(std::nullopt, red, blue, red, std::nullopt));

    m_Text.SetText("<sprite=0><sprite=0>");
    // Each sprite is 20 wide: its 10 by 20 picture doubled, as a height of 40 would make it.
    EXPECT_FLOAT_EQ(m_Text.preferredWidth(), 40);
    // Only sprite 0 exists, and a closing tag without an accepted opening one stays text.
    m_Text.SetText("1 < 2 <sprite=0><sprite=1><sprite=><color=no></color><");
    EXPECT_EQ(Shown(), "1 < 2 *<sprite=1><sprite=><color=no></color><|");
}

}  // namespace
}  // namespace Engine
