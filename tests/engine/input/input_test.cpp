/*
 * Posts pointer, key, text and wheel input in one go and checks how it is spread over the
 * following frames. Posted input waits in a queue until frames run, so steps that would hide one
 * another, such as a press and its release, show up in separate frames. Gestures reports touches
 * from the same stream through events that the drag test records as text.
 */
#include "engine/input/input.h"

#include <fmt/core.h>

#include "engine/input/gestures.h"
#include "support/engine/engine_test.h"

namespace Testing {
namespace {

using namespace Engine;
using testing::ElementsAre;

using InputTest = EngineTest;

TEST_F(InputTest, ADragPostedAtOnceIsSeenStepByStep) {
    std::vector<std::string> seen;
    const auto record = [&](const char* what) {
        return [&seen, what](const Gesture& touch) {
            seen.push_back(fmt::format("{} {} from {}", what, touch.position.x, touch.startPosition.x));
        };
    };
    Gestures::onTouchDown().Add(record("down"));
    Gestures::onTouchUp().Add(record("up"));

    Input::PostPointerDown({100, 50});
    Input::PostPointerMove({150, 50});
    Input::PostPointerUp({200, 50});
    Input::PostPointerDown({300, 50});
    RunFrames(5);

    // Five reports for five frames. The release position 200 is first seen with the touch still
    // down, 150 is passed over, and the start stays at 100 until the next press. The second report
    // at 300 shows that onTouchDown repeats while the pointer is held.
    EXPECT_THAT(seen, ElementsAre("down 100 from 100", "down 200 from 100", "up 200 from 100", "down 300 from 300",
                                  "down 300 from 300"));
    EXPECT_FALSE(Input::hasPending());
}

TEST_F(InputTest, TwoQuickPressesOfAKeyAreBothSeenAndRepeatsAreNot) {
    Input::PostKeyPress(Key::Escape);
    Input::PostKeyDown(Key::Escape);
    std::string frames;
    for (int i = 0; i < 5; ++i) {
        RunFrames();
        // One character a frame: v for pressed, ^ for released, - for neither.
        frames += Input::WasKeyPressed(Key::Escape) ? 'v' : Input::WasKeyReleased(Key::Escape) ? '^' : '-';
        // Posted after the fourth frame while the key is still held, so the fifth takes it as a
        // repeat: no new press, but one keystroke.
        if (i == 3) Input::PostKeyDown(Key::Escape);
    }
    EXPECT_EQ(frames, "v^v--");
    EXPECT_TRUE(Input::IsKeyHeld(Key::Escape));
    EXPECT_EQ(Input::keystrokes().size(), 1u);
}

TEST_F(InputTest, TypingKeepsItsOrderAndTheWheelAddsUpForOneFrame) {
    Input::PostText("aç");
    Input::PostKeyDown(Key::Backspace);
    Input::PostText("b");
    Input::PostWheel({0, 1});
    Input::PostWheel({0, 2});
    RunFrames();
    using testing::FieldsAre;
    // Text and keys share one list in posting order; an entry carries either text with Key::None
    // or a key with empty text.
    EXPECT_THAT(Input::keystrokes(),
                ElementsAre(FieldsAre(Key::None, "aç"), FieldsAre(Key::Backspace, ""), FieldsAre(Key::None, "b")));
    EXPECT_EQ(Input::wheel().y, 3);

    RunFrames();
    EXPECT_TRUE(Input::keystrokes().empty());
    EXPECT_EQ(Input::wheel().y, 0);
}

TEST_F(InputTest, ADragOffAFullScreenPanelIsStillOverTheUI) {
    Gestures::SetOverUITest([](Vec2 point) { return Rect{0, 0, 720, 640}.Contains(point); });
    // The point lies 40 left of the screen, outside the rectangle itself, and counts as the
    // nearest edge point (0, 100). At height 700 the edge point is above the panel. The extra
    // parentheses keep the macro from splitting at the comma.
    EXPECT_TRUE((Gesture{{-40, 100}}.IsOverUIElement()));
    EXPECT_FALSE((Gesture{{-40, 700}}.IsOverUIElement()));
}

TEST(KeyTest, Names) {
    // Covers an alias, a lower-case letter, F as a letter beside F12 as a function key, and names
    // that give no key.
    const std::pair<const char*, std::optional<Key>> cases[] = {
        {"Escape", Key::Escape}, {"back", Key::Escape}, {"Return", Key::Enter}, {"v", Key::V},
        {"F", Key::F},           {"F12", Key::F12},     {"F13", std::nullopt},  {"", std::nullopt},
    };
    for (const auto& [name, key] : cases) EXPECT_EQ(ParseKey(name), key) << name;
}

}  // namespace
}  // namespace Testing
