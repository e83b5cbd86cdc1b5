/*
 * Taps buttons built from JSON and checks where menus and popups come to rest, how a pressed
 * button scales and whether a click makes a sound. Both menu widgets share one layout from
 * AddMenu, so the tests reach its parts by child index: 0 holds the items, 1 is the arrow and 2
 * the button that opens and closes the menu.
 */
#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "engine/ui/graphics/text.h"
#include "support/ui/widget_test.h"
#include "ui/panels/parts/sound_button.h"
#include "ui/widgets/buttons/button_sound_compo.h"
#include "ui/widgets/buttons/popup_menu.h"

namespace Dorvi {
namespace {

using Testing::IsAt;

class ButtonWidgets : public Testing::WidgetTest {
protected:
    /// Four spare buttons, an arrow and a controller, in that order.
    Node& AddMenu(const std::string& component, const std::string& moreFields = "") {
        const std::string item = R"({"size": [80, 40], "components": {"Button": {}},
                                     "children": [{"name": "Text", "components": {"Text": {}}}]})";
        // The component name and its extra fields are spliced into the JSON as text, so moreFields
        // has to begin with a comma when it isn't empty.
        return Add(R"({"children": [{"name": "Items", "children": [)" + item + "," + item + "," + item + "," + item +
                   R"(]},
            {"name": "Arrow", "components": {"Image": {}}},
            {"name": "Open", "size": [80, 40], "components": {"Button": {}}}],
            "components": {")" +
                   component + R"(": {"m_ContextRoot": "Items", "m_ControllerButton": "Open")" + moreFields + "}}}");
    }
};

// Spare buttons are handed out from the last child backwards, so "First" gets child 3 and the
// custom one child 2. They slide out one button height apart, to 45 and 85, with the nearer one
// arriving first. Resetting frees a button and drops its old handler, so a tap on "First" doesn't
// run the stale one. With two of the four in use, two more fit and the fifth is refused.
TEST_F(ButtonWidgets, AMenuStacksTheButtonsInUseAndTakesThemBack) {
    Node& root = AddMenu("PopupMenu", R"(, "m_DirImage": "Arrow")");
    auto& menu = *root.GetComponent<PopupMenu>();
    const Node& items = root.child(0);
    std::string clicks;
    EXPECT_TRUE(menu.AddSubButton("Stale", [&] { clicks += "stale"; }));
    menu.ResetSubButtons();
    EXPECT_TRUE(menu.AddSubButton("First", [&] { clicks += "first"; }));
    EXPECT_EQ(menu.AddCustomSubButton(nullptr), &items.child(2));

    Tap(root.child(2));
    RunSeconds(0.25);
    EXPECT_THAT(items.child(3).localPosition(), IsAt(0, 45));
    EXPECT_LT(items.child(2).localPosition().y, 60);
    RunSeconds(0.25);
    EXPECT_THAT(items.child(2).localPosition(), IsAt(0, 85));
    EXPECT_FALSE(items.child(1).activeSelf());
    EXPECT_EQ(root.child(1).localRotation(), 180);
    EXPECT_EQ(items.child(3).GetComponentInChildren<Text>()->text(), "First");
    Tap(items.child(3));
    EXPECT_EQ(clicks, "first");

    Tap(root.child(2));
    RunSeconds(0.5);
    EXPECT_FALSE(items.child(2).activeSelf());
    EXPECT_EQ(root.child(1).localRotation(), 0);
    EXPECT_TRUE(menu.AddSubButton("3", nullptr) && menu.AddSubButton("4", nullptr));
    EXPECT_FALSE(menu.AddSubButton("5", nullptr));
}

// The second tap starts to close the menu and the third comes 0.1 s later, while the buttons are
// still moving. The two seconds after it give a leftover close the time to hide them, which must
// not happen.
TEST_F(ButtonWidgets, AMenuThatIsReopenedOnItsWayInStaysOut) {
    Node& root = AddMenu("CustomPopopMeau", R"(, "m_Direction": [-1, 0])");
    for (int click = 0; click < 3; ++click) {
        Tap(root.child(2));
        RunSeconds(click == 1 ? 0.1 : 2);
    }
    const Node& farthest = root.child(0).child(0);
    EXPECT_TRUE(farthest.activeSelf());
    EXPECT_THAT(farthest.localPosition(), IsAt(-324, 0));
}

TEST_F(ButtonWidgets, APopupActionStartsOutAndAlternates) {
    Node& root = Add(R"({"size": [80, 80], "children": [{"name": "Bar"}], "components": {"Button": {},
        "PopupAction": {"m_ControlButton": ".",
            "m_PopItemArray": [{"m_ContextRoot": "Bar", "m_StartPos": [100, 0], "m_EndPos": [0, -50]}]}}})");
    for (const Vec2 place : {Vec2{100, 0}, {0, -50}, {100, 0}}) {
        RunSeconds(1);
        EXPECT_THAT(root.child(0).localPosition(), IsAt(place.x, place.y));
        Tap(root);
    }
}

TEST_F(ButtonWidgets, APressedButtonRecoversWhereverItIsReleased) {
    const Node& button = Add(R"({"size": [80, 80], "components": {"Graphic": {}, "PopButton": {}}})");
    Input::PostPointerDown(kCenter);
    RunInput();
    EXPECT_EQ(button.localScale().x, 0.95f);
    Input::PostPointerUp({10, 10});
    RunInput();
    EXPECT_EQ(button.localScale().x, 1);
}

TEST_F(ButtonWidgets, AClickSoundFallsBackOnTheSharedOne) {
    auto& sound = Add<ButtonSoundCompo>(R"({"size": [80, 80], "components": {"Button": {}, "ButtonSoundCompo": {}}})");
    // The second of waiting keeps a sound left from the previous tap from being taken for a new
    // one.
    const auto isHeard = [&] {
        RunSeconds(1);
        Tap(sound.node());
        return RunUntil(
            [] { return std::ranges::any_of(Scene::FindComponents<AudioSource>(), &AudioSource::isPlaying); }, 0.5);
    };
    EXPECT_FALSE(isHeard());
    SoundButton::SetDefaultClickSound("ButtonSou");
    // Turning SoundButton off does not silence this component, which borrows only the default
    // sound; disabling the component itself does.
    SoundButton::SetEnableSoundButton(false);
    EXPECT_TRUE(isHeard());
    sound.SetEnabled(false);
    EXPECT_FALSE(isHeard());
}

}  // namespace
}  // namespace Dorvi
