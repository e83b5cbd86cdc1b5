/*
 * Feeds made-up SDL events to a real Window on an offscreen driver, and checks what reaches the
 * input, the components and the preferences file. Events wait in SDL's queue until PollEvents
 * takes them, and its false answer is the sign to quit. Tests therefore push first and then poll,
 * either directly or through a whole frame.
 */
#include "engine/window/window.h"

#include <csignal>

#include <SDL2/SDL.h>

#include "engine/input/input.h"
#include "platform/files/data_folder.h"
#include "platform/files/file.h"
#include "platform/preferences.h"
#include "support/engine/engine_test.h"

namespace Testing {
namespace {

using namespace Engine;

class WindowTest : public EngineTest {
protected:
    // Must come before a Window is made, since SDL picks its driver when video starts.
    WindowTest() { setenv("SDL_VIDEODRIVER", "offscreen", 1); }

    // SDL copies the event into its queue, so the address of a parameter will do.
    static void Push(SDL_Event event) { SDL_PushEvent(&event); }
    static void PushWindowEvent(Uint8 kind) { Push({.window = {.type = SDL_WINDOWEVENT, .event = kind}}); }
    static void PushPress(int x, int y) {
        Push(
            {.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .state = SDL_PRESSED, .x = x, .y = y}});
    }

    void RunFrame(Window& window) {
        ASSERT_TRUE(window.PollEvents(m_Runtime));
        RunFrames();
        window.Present();
    }
};

TEST_F(WindowTest, InputArrivesInScreenSpaceAndTheBarsTakeNoTouch) {
    Window window("Test", PixelSize{1000, 640});
    PushPress(100, 100);
    Push({.key = {.type = SDL_KEYDOWN, .state = SDL_PRESSED, .keysym = {.sym = SDLK_ESCAPE}}});
    RunFrame(window);
    EXPECT_FALSE(Input::isPointerDown());
    EXPECT_TRUE(Input::WasKeyPressed(Key::Escape));

    // The expected point fits a picture 360 wide between bars of 320, at two units to the pixel:
    // (410 - 320) * 2 = 180. Heights count from the bottom: (640 - 160) * 2 = 960. The press at x
    // = 100 fell in the left bar.
    PushPress(410, 160);
    RunFrame(window);
    EXPECT_TRUE(Input::wasPointerPressed());
    EXPECT_NEAR(Input::pointerPosition().x, 180, 2);
    EXPECT_NEAR(Input::pointerPosition().y, 960, 2);
}

TEST_F(WindowTest, MinimisingPausesAndASignalStillQuits) {
    struct PauseLog : Component {
        void OnApplicationPause(bool paused) override { changes.push_back(paused); }
        std::vector<bool> changes;
    };
    const PauseLog& log = Node::Create("Log").AddComponent<PauseLog>();
    Window window("Test");
    PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    // Both events wait for the same poll, which must report each change rather than just the last
    // state.
    PushWindowEvent(SDL_WINDOWEVENT_RESTORED);
    RunFrame(window);

    PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    // Unhandled, this signal would end the test process. The pause queued before it must still be
    // told by the poll that quits.
    std::raise(SIGTERM);
    EXPECT_FALSE(window.PollEvents(m_Runtime));
    EXPECT_THAT(log.changes, testing::ElementsAre(true, false, true));
}

TEST_F(WindowTest, MinimisingAndQuittingWriteThePreferences) {
    const auto stored = [] { return Platform::ReadFile(Platform::DataFolder::path() / "preferences.json"); };
    Window window("Test");
    Platform::Preferences::SetInt("beforeMinimising", 1);
    RunFrame(window);
    // An ordinary frame writes nothing, so the file found below comes from minimising.
    EXPECT_FALSE(stored());
    PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    PushWindowEvent(SDL_WINDOWEVENT_RESTORED);
    RunFrame(window);
    EXPECT_THAT(stored().value_or(""), testing::HasSubstr("beforeMinimising"));

    Platform::Preferences::SetInt("beforeClosing", 1);
    Push({.type = SDL_QUIT});
    EXPECT_FALSE(window.PollEvents(m_Runtime));
    m_Runtime.Quit();
    EXPECT_THAT(stored().value_or(""), testing::HasSubstr("beforeClosing"));
}

TEST_F(WindowTest, ClosingQuits) {
    Window window("Test");
    Push({.type = SDL_QUIT});
    EXPECT_FALSE(window.PollEvents(m_Runtime));
}

TEST_F(WindowTest, NoDisplayIsAnErrorRatherThanAnInvisibleGame) {
    // This lasts for the process. The fixture sets the driver again for a later test, but not the
    // two display variables.
    for (const char* variable : {"SDL_VIDEODRIVER", "DISPLAY", "WAYLAND_DISPLAY"}) unsetenv(variable);
    EXPECT_THAT([] { Window window("Test"); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("no display")));
}

}  // namespace
}  // namespace Testing
