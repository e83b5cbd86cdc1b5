/*
 * Sends Escape and other keys through a keyboard inputter and a key tracker, which a test
 * component polls in late update, and checks who hears of them. A back press walks the open panels
 * from the top down; one that none of them processes reaches a default listener that counts it, or
 * requests the quit. The tests read that counter beside the spy panels' log, which `Calls()` hands
 * over and empties.
 */
#include "engine/input/input.h"
#include "spy_panel.h"
#include "ui/input/key_code_tracker.h"
#include "ui/input/keyboard_inputter.h"
#include "ui/panels/built_in/float_message.h"

namespace Dorvi {
namespace {

using testing::ElementsAre;

/// Polls as the game's input module does.
struct Poller final : Component {
    void OnLateUpdate() override {
        keyboard.LateUpdate();
        tracker.LateUpdate();
    }

    KeyboardInputter keyboard;
    KeyCodeTracker tracker;
};

class Keys : public SpyPanelTest {
protected:
    Keys() {
        m_Poller.tracker.SetDefaultProcessListener([this] { ++m_Hints; });
    }

    Poller& m_Poller = Node::Create("Input").AddComponent<Poller>();
    int m_Hints = 0;
};

TEST_F(Keys, PanelsAreAskedFromTheTopUntilOneBlocks) {
    Open<SpyPanel>(A).backAnswer = BackKeyCodeResult::PROCESS;
    auto& top = Open<SpyPanel>(B);
    Calls();
    PressKey(Key::Escape);
    EXPECT_THAT(Calls(), ElementsAre("B.back", "A.back"));
    EXPECT_EQ(m_Hints, 0);

    m_Poller.tracker.SimulateBackKey();
    RunFrames(3);
    EXPECT_THAT(Calls(), ElementsAre("B.back", "A.back"));

    // BLOCK ends the walk but does not count as processing, so the default listener still gets
    // this press.
    top.backAnswer = BackKeyCodeResult::BLOCK;
    PressKey(Key::Escape);
    EXPECT_THAT(Calls(), ElementsAre("B.back"));
    EXPECT_EQ(m_Hints, 1);
}

TEST_F(Keys, APanelThatIsClosedOnTheWayIsNotAsked) {
    Open(A);
    Open(Cached);
    Open(B);
    // `Cached` lies between the two, so it closes after the walk has begun.
    Plant("B.back", [](SpyPanel&) { ui().ClosePanelAsUIID(Cached); });
    Calls();
    PressKey(Key::Escape);
    EXPECT_THAT(Calls(), ElementsAre("B.back", "Cached.close", "Cached.hide", "A.back"));
}

TEST_F(Keys, OnlyTwoQuickUnhandledPressesQuit) {
    // The second press comes 2.5 s after the first, too late to quit, and only ends that wait. The
    // third therefore counts as a first press again and brings the second hint; the fourth, 1.5 s
    // later, quits.
    for (const double pause : {2.5, 0.5, 1.5}) {
        PressKey(Key::Escape);
        RunSeconds(pause);
    }
    EXPECT_EQ(m_Hints, 2);
    EXPECT_FALSE(Runtime::isQuitRequested());
    PressKey(Key::Escape);
    EXPECT_TRUE(Runtime::isQuitRequested());
}

TEST_F(Keys, APressThatAPanelTakesNeitherArmsNorDisarmsTheQuit) {
    PressKey(Key::Escape);
    auto& top = Open<SpyPanel>(A);
    top.backAnswer = BackKeyCodeResult::PROCESS_AND_BLOCK;
    PressKey(Key::Escape);
    EXPECT_THAT(Calls(), testing::Contains("A.back"));
    EXPECT_FALSE(Runtime::isQuitRequested());
    top.backAnswer = BackKeyCodeResult::NONE;
    RunSeconds(1);
    PressKey(Key::Escape);
    EXPECT_EQ(m_Hints, 1);
    EXPECT_TRUE(Runtime::isQuitRequested());
}

TEST_F(Keys, OfTheFrameworksPanelsOnlyTheExitPanelClosesAtTheBackKey) {
    UIDataTable::AddPanelData(EngineUI::ExitPanel, nullptr, "Common/ExitPanel");
    UIDataTable::AddPanelData(EngineUI::MsgBoxPanel, nullptr, "Common/MsgBoxPanel");
    Open(A);
    Open(EngineUI::MsgBoxPanel);
    Open(EngineUI::ExitPanel);
    FloatMessage::S()->ShowMsg("hint");
    RunFrames();
    PressKey(Key::Escape);
    EXPECT_THAT(PanelNames(), ElementsAre("A", "MsgBoxPanel", "FloatMessagePanel"));
    EXPECT_EQ(m_Hints, 0);

    // Nothing is left to take the key, so this press gives the hint and the next, right after it,
    // quits.
    PressKey(Key::Escape);
    EXPECT_THAT(PanelNames(), ElementsAre("A", "MsgBoxPanel", "FloatMessagePanel"));
    EXPECT_EQ(m_Hints, 1);
    PressKey(Key::Escape);
    EXPECT_TRUE(Runtime::isQuitRequested());
}

TEST_F(Keys, AMonitorSeesBeginHoldAndEnd) {
    std::string seen;
    const auto note = [&](char mark) { return Action([&seen, mark] { seen += mark; }); };
    // The callbacks go in as begin, end, hold. The monitor registered last is called first, so a
    // key held for three frames gives `!<`, two holds and `>`.
    m_Poller.keyboard.RegisterKeyCodeMonitor(Key::F1, note('<'), note('>'), note('-'));
    m_Poller.keyboard.RegisterKeyCodeMonitor(Key::F1, note('!'), nullptr, nullptr);
    Input::PostKeyDown(Key::F1);
    RunFrames(3);
    Input::PostKeyUp(Key::F1);
    RunFrames(3);
    EXPECT_EQ(seen, "!<-->");

    // As the newest, this one runs first and releases the monitors in mid-dispatch, so the older
    // two must add no mark.
    m_Poller.keyboard.RegisterKeyCodeMonitor(
        Key::F1, [&] { m_Poller.keyboard.Release(); }, nullptr, nullptr);
    PressKey(Key::F1);
    EXPECT_EQ(seen, "!<-->");
}

}  // namespace
}  // namespace Dorvi
