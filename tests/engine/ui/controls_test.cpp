/*
 * Drives toggles, a text field and a scrolling list through simulated touches, keys and wheel
 * turns, and checks their state and the events they send. Each fixture adds its control from JSON
 * to the test canvas. Input is given at points relative to the centre, so the sizes in the JSON
 * decide what a tap hits and how far a list can scroll.
 */
#include "engine/input/input.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/controls/scroll_rect.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/pointer_router.h"
#include "support/engine/canvas_test.h"

namespace Engine {
namespace {

using ToggleTest = Testing::CanvasTest;

TEST_F(ToggleTest, AGroupKeepsExactlyOneOnAndTellsTheOldOneFirst) {
    Node& row = Add(R"({"components": {"ToggleGroup": {}, "RowLayout": {}}, "children": [
        {"name": "A", "size": [100, 100], "children": [{"name": "Mark"}],
         "components": {"Toggle": {"isOn": true, "group": "..", "checkMark": "Mark"}}},
        {"name": "B", "size": [100, 100], "components": {"Toggle": {"group": ".."}}},
        {"name": "Free", "size": [100, 100], "components": {"Toggle": {}}}]})");
    std::string heard;
    for (Toggle* toggle : row.GetComponentsInChildren<Toggle>()) {
        toggle->onValueChanged.Add([&heard, toggle](bool on) { heard += toggle->node().name() + (on ? "+ " : "- "); });
    }
    // The row layout has to place the toggles before they can be tapped apart.
    RunFrames();
    EXPECT_TRUE(row.Find("A/Mark")->activeSelf());
    // The first tap on A and the second on B hit a toggle that is already on, and the group
    // ignores them; the free one switches off again.
    for (const char* name : {"A", "B", "B", "Free", "Free"}) Tap(*row.Find(name));
    EXPECT_EQ(heard, "A- B+ Free+ Free- ");
    EXPECT_FALSE(row.Find("A/Mark")->activeSelf());
}

class InputFieldTest : public Testing::CanvasTest {
protected:
    InputField& m_Field = Add<InputField>(R"({"size": [300, 80],
        "components": {"InputField": {"label": "Label", "placeholder": "Hint", "characterLimit": 40}},
        "children": [{"name": "Hint"},
                     {"name": "Label", "anchor": "stretch", "margin": 10, "components": {"Text": {"alignment": "Left"}}}]})");
    // Looked up through the field, so it must be declared after it.
    Text& m_Label = *m_Field.node().GetComponentInChildren<Text>();
};

TEST_F(InputFieldTest, EditsWholeCharactersOnlyWhileItHasTheKeyboard) {
    std::vector<std::string> ended;
    m_Field.onEndEdit.Add([&](const std::string& text) { ended.push_back(text); });
    Type("lost");
    Tap(kCenter);
    EXPECT_TRUE(InputField::isAnyFocused());
    Type("Joãço\n");
    // From "Joãço", Left and Backspace remove the ç, Backspace at the start does nothing, and
    // Delete takes the J, which leaves "oão". The typed line break was neither kept nor taken as
    // the end of the edit.
    for (const Key key : {Key::Left, Key::Backspace, Key::Home, Key::Backspace, Key::Delete}) PressKey(key);
    Type("<É");
    EXPECT_EQ(m_Label.text(), "<Éoão");
    EXPECT_FALSE(m_Field.node().Find("Hint")->activeSelf());

    Tap({10, 10});
    Type("lost");
    EXPECT_FALSE(InputField::isAnyFocused());
    // Inside the field, which reaches 150 to the left, but before the text, which begins at 140;
    // the caret goes in front of the first character.
    Tap(kCenter - Vec2{145, 0});
    Type("1");
    PressKey(Key::Enter);
    EXPECT_THAT(ended, testing::ElementsAre("<Éoão", "1<Éoão"));
}

TEST_F(InputFieldTest, ALongTextIsLimitedAndScrollsWithTheCaret) {
    m_Field.Focus();
    Type("start of a text that is too long for it END and more");
    // Exactly 40 characters, the last one a space.
    EXPECT_EQ(m_Field.text(), "start of a text that is too long for it ");
    // The field keeps the whole text, while the label gets just the stretch around the caret that
    // fits.
    EXPECT_THAT(m_Label.text(), testing::EndsWith("for it "));
    EXPECT_FALSE(m_Label.overflows());
    PressKey(Key::Home);
    EXPECT_THAT(m_Label.text(), testing::StartsWith("start"));
    EXPECT_FALSE(m_Label.overflows());

    m_Field.node().Destroy();
    RunFrames();
    EXPECT_FALSE(InputField::isAnyFocused());
}

class ScrollRectTest : public Testing::CanvasTest {
protected:
    // The content hangs from the top edge, so this is 0 at the top and 2500 - 500 = 2000 at the
    // bottom.
    float scrolled() const { return m_Scroll.content()->anchoredPosition().y; }

    ScrollRect& m_Scroll = Add<ScrollRect>(R"({"size": [400, 500],
        "components": {"ScrollRect": {"content": "Content"}, "Mask": {}},
        "children": [{"name": "Content", "anchor": "top", "pivot": [0.5, 1], "size": [400, 2500],
                      "components": {"Button": {}}}]})");
};

TEST_F(ScrollRectTest, ADragScrollsInsteadOfClickingAndTheMaskHidesTheRest) {
    int clicks = 0;
    m_Scroll.content()->GetComponent<Button>()->onClick.Add([&] { ++clicks; });
    // Eleven frames move 20 units each. The first step goes into recognising the drag, which
    // leaves 200 to scroll, and 1 - 200 / 2000 gives the 0.9 below.
    Drag(kCenter, kCenter + Vec2{30, 220}, 11 * kFrameSeconds);
    RunSeconds(1);
    EXPECT_NEAR(scrolled(), 200, 0.1) << "it follows from where the drag was recognised";
    EXPECT_EQ(m_Scroll.content()->anchoredPosition().x, 0);
    EXPECT_NEAR(m_Scroll.verticalNormalizedPosition(), 0.9, 0.001);
    EXPECT_EQ(clicks, 0);

    // Too short to become a drag, so it still counts as a click.
    Drag(kCenter, kCenter + Vec2{0, 5});
    EXPECT_EQ(clicks, 1);
    // The content reaches down here, but the mask ends 250 below the centre.
    EXPECT_EQ(PointerRouter::TopHit(kCenter - Vec2{0, 300}), nullptr);
}

TEST_F(ScrollRectTest, AFlickGlidesOnAndComesToRest) {
    Drag(kCenter, kCenter + Vec2{0, 200}, 0.2, 0);
    const float atRelease = scrolled();
    RunSeconds(4);
    EXPECT_GT(scrolled(), atRelease + 300);
    // Added after the glide has had its time, so a single further change fails the test.
    m_Scroll.onValueChanged.Add([](Vec2) { ADD_FAILURE() << "it still moves"; });
    RunSeconds(1);
}

TEST_F(ScrollRectTest, ItStretchesBeyondAnEndAndSpringsBack) {
    Drag(kCenter, kCenter - Vec2{0, 300});
    // The list gives way by less than the finger's 300 units.
    EXPECT_THAT(scrolled(), testing::AllOf(testing::Lt(-50), testing::Gt(-200)));
    RunSeconds(1);
    EXPECT_EQ(scrolled(), 0);

    m_Scroll.SetVerticalNormalizedPosition(0.1f);
    // From 1800 the finger brings it to 1950 at most; the glide has to carry it to the end, where
    // it must rest exactly.
    Drag(kCenter, kCenter + Vec2{0, 150}, 0.05, 0);
    RunSeconds(2);
    EXPECT_EQ(scrolled(), 2000);
}

TEST_F(ScrollRectTest, TheWheelScrollsUpToTheEnds) {
    // A wheel event carries no position, so the pointer is put over the list first.
    Input::PostPointerMove(kCenter);
    Input::PostWheel({0, -2});
    RunSeconds(1);
    EXPECT_NEAR(scrolled(), 220, 0.1);
    // Two notches moved 220, so nine would go far past the top; the list must stop there.
    Input::PostWheel({0, 9});
    RunSeconds(0.1);
    EXPECT_EQ(scrolled(), 0);
}

}  // namespace
}  // namespace Engine
