/*
 * Opens the ready-made panels (toasts, message boxes, the exit panel, tips, the panel chain and
 * transitions) and checks them as a player would, by what is shown and what can be tapped. Most
 * tests register a template under a panel id, open it through its helper or the manager, run
 * frames so that hooks and animations take place, then tap and compare the list of open panels.
 * Since that list runs from bottom to top, it also proves the stacking.
 */
#include <fmt/core.h>

#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/raw_image.h"
#include "engine/ui/graphics/text.h"
#include "spy_panel.h"
#include "ui/panels/built_in/float_message.h"
#include "ui/panels/built_in/msg_box.h"
#include "ui/panels/panel_chain.h"
#include "ui/panels/transition/transition_helper.h"

namespace Dorvi {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using BuiltInPanels = SpyPanelTest;

// The first toast shows at once; the waiting ones come newest first, hence "three" before "two".
TEST_F(BuiltInPanels, ABurstOfToastsIsSpreadOutAndNoneIsLost) {
    RunSeconds(1);
    ui().OpenTopPanel(A);
    for (const char* text : {"one", "two", "three"}) FloatMessage::S()->ShowMsg(text);
    std::vector<std::string> seen;
    for (int frame = 0; frame < 30; ++frame) {
        RunFrames();
        // A text is noted when it differs from the one before, so a toast that stays for many
        // frames counts once.
        if (seen.empty() || seen.back() != Toast()) seen.push_back(Toast());
    }
    EXPECT_THAT(seen, ElementsAre("one", "three", "two"));
    EXPECT_THAT(PanelNames(), ElementsAre("A", "FloatMessagePanel"));
    EXPECT_TRUE(CanTap(A, "Button"));

    // The 30 frames above are half a second. The panel must still be open 1.5 s later, about 2 s
    // after the burst, and be gone within another 0.5 s.
    EXPECT_FALSE(UntilClosed(EngineUI::FloatMessagePanel, 1.5));
    EXPECT_TRUE(UntilClosed(EngineUI::FloatMessagePanel, 0.5));

    // This one gets an item that has faded out.
    FloatMessage::S()->ShowMsg("four");
    RunSeconds(0.1);
    EXPECT_EQ(Toast(), "four");
    const Node& toasts = Target(EngineUI::FloatMessagePanel, "m_Root");
    // With a single child, the component lookups below can hit no toast but "four".
    ASSERT_EQ(toasts.childCount(), 1);
    // Fading leaves its mark on an item, so scale and both alphas have to be back at 1 when it is
    // used again.
    EXPECT_EQ(toasts.child(0).localScale(), Vec3::All(1));
    EXPECT_EQ(toasts.GetComponentInChildren<Image>()->alpha(), 1);
    EXPECT_EQ(toasts.GetComponentInChildren<Text>()->alpha(), 1);
}

TEST_F(BuiltInPanels, TwoMessageBoxesKeepTheirOwnTextsAndListeners) {
    constexpr EngineUI kBox = EngineUI::MsgBoxPanel;
    // The `false` lets the second `Show` open a box of its own; with one shared box the first
    // one's texts and listener would be lost.
    UIDataTable::AddPanelData(kBox, nullptr, "Common/MsgBoxPanel", false);
    Open(A);
    // Moved out from behind the box, so that whether it can be tapped depends on what the box does
    // to the rest of the screen.
    Target(A, "Button").SetAnchoredPosition({0, 500});

    std::string answers;
    const auto answer = [&](const char* word) { return Action([&answers, word] { answers += word; }); };
    MsgBox::S()->Show("First", "Body", false, MsgBoxUIStyle::S_Context_OK, answer("ok1 "));
    // The `true` makes this box keep taps from what lies below, while the first box passes
    // `false`. The last argument renames the OK button; the cancel button keeps its default text.
    MsgBox::S()->Show("Second", "", true, MsgBoxUIStyle::S_Title_YesNo, answer("ok2 "), answer("no2 "), "Yes");
    RunSeconds(1);
    EXPECT_EQ(TextOf(kBox, "m_Title"), "Second");
    EXPECT_EQ(TextOf(kBox, "m_OkButton"), "Yes");
    EXPECT_EQ(TextOf(kBox, "m_CancelButton"), "Cancel");
    EXPECT_FALSE(IsShown(kBox, "m_Context") || IsShown(kBox, "m_CenterButton"));
    EXPECT_FALSE(CanTap(A, "Button"));
    Tap(kBox, "m_CancelButton");

    // With the second box gone, the same lookups reach the first, whose texts must be untouched.
    EXPECT_EQ(TextOf(kBox, "m_Context"), "Body");
    EXPECT_EQ(TextOf(kBox, "m_CenterButton"), "OK");
    EXPECT_FALSE(IsShown(kBox, "m_Title") || IsShown(kBox, "m_OkButton"));
    EXPECT_TRUE(CanTap(A, "Button"));
    Tap(kBox, "m_CenterButton");
    EXPECT_EQ(answers, "no2 ok1 ");
    EXPECT_THAT(PanelNames(), ElementsAre("A"));
}

TEST_F(BuiltInPanels, TheExitPanelQuitsOnlyWhenToldTo) {
    UIDataTable::AddPanelData(EngineUI::ExitPanel, nullptr, "Common/ExitPanel");
    Open(EngineUI::ExitPanel);
    EXPECT_THAT(PanelNames(), ElementsAre("MaskPanel", "ExitPanel"));
    EXPECT_EQ(TextOf(EngineUI::ExitPanel, "m_OkButton"), "Sair");
    RunSeconds(1);
    Tap(EngineUI::ExitPanel, "m_CancelButton");
    // Cancelling takes away the mask that came with the panel as well, or it would go on covering
    // the screen.
    EXPECT_THAT(PanelNames(), IsEmpty());
    EXPECT_FALSE(Runtime::isQuitRequested());

    Open(EngineUI::ExitPanel);
    RunSeconds(1);
    Tap(EngineUI::ExitPanel, "m_OkButton");
    EXPECT_TRUE(Runtime::isQuitRequested());
}

TEST_F(BuiltInPanels, ATipClosesAtATapBesideIt) {
    constexpr Vec2 kInside{360, 640};
    constexpr Vec2 kOutside{50, 50};
    UIDataTable::AddPanelData(Extra, nullptr, "TipsPanel", true, 1);
    // The second round checks that a tip that has been closed and opened again still watches for
    // taps.
    for (int round = 0; round < 2; ++round) {
        Open(Extra);
        RunFrames();
        Tap(kInside);
        // A drag that crosses the edge in either direction is no tap beside the tip: press and
        // release must both lie outside.
        Drag(kOutside, kInside);
        Drag(kInside, kOutside);
        Open(A);
        // While `A` is on top, a tap outside does not close the tip; the same tap does once `A`
        // has gone.
        Tap(kOutside);
        ui().ClosePanelAsUIID(A);
        EXPECT_TRUE(IsOpen(Extra));
        Tap(kOutside);
        EXPECT_FALSE(IsOpen(Extra));
    }
}

TEST_F(BuiltInPanels, AChainShowsOnlyItsTopEvenWithinOneFrame) {
    PanelChain chain;
    // Three openings and a close fall into one frame, so the chain must settle who is hidden
    // before any panel has run a hook: `C` goes, `B` shows and `A` stays hidden.
    for (const Id id : {A, B, C}) chain.Open(id);
    chain.CloseTopPanel();
    RunFrames(2);
    EXPECT_THAT(PanelNames(), ElementsAre("A", "B"));
    EXPECT_FALSE(IsShown(A, "Button"));
    EXPECT_TRUE(CanTap(B, "Button"));

    // The chain is now `A`, `B`, `Many`, so two closes in the same frame lead back to `A`, which
    // must be shown again.
    chain.Open(Many, &Panel(A));
    RunFrames();
    EXPECT_FALSE(IsShown(B, "Button"));
    chain.CloseTopPanel();
    chain.CloseTopPanel();
    RunFrames();
    EXPECT_THAT(PanelNames(), ElementsAre("A"));
    EXPECT_TRUE(CanTap(A, "Button"));
}

TEST_F(BuiltInPanels, AFadeSwapsPanelsWhileTheScreenIsCovered) {
    constexpr EngineUI kFade = EngineUI::TransitionPanel;
    UIDataTable::AddPanelData(kFade, nullptr, "Common/ColorFadeTransition", true, 1);
    auto request = TransitionHelper::CreateBuilder();
    request.SetPrePanel(&Open(A)).SetNeedClosePrePanel(true).SetNextPanelUIID(B).SetOpenParam({"x"}).Open();
    // After 0.4 s the screen is not yet covered, so `A` is still open and `B` has not been opened.
    RunSeconds(0.4);
    EXPECT_THAT(PanelNames(), ElementsAre("A", "ColorFadeTransition"));
    ASSERT_TRUE(UntilOpen(B));
    // At the moment `B` opens the cover must be nearly opaque, or the swap would be seen.
    EXPECT_GT(Panel(kFade).node().GetComponent<RawImage>()->alpha(), 0.9);
    EXPECT_TRUE(UntilClosed(kFade, 1.1));
    EXPECT_THAT(PanelNames(), ElementsAre("B"));
    EXPECT_THAT(Calls(), testing::IsSupersetOf({"B.args:x", "B.arrived"}));

    ExpectError("Not Find UIData for UIID:99");
    // No panel with this id exists, so no next panel ever opens; the transition must still end, or
    // its cover would stay on the screen.
    TransitionHelper::CreateBuilder().SetNextPanelUIID(99).Open();
    EXPECT_TRUE(UntilClosed(kFade, 2));
}

TEST_F(BuiltInPanels, ABareTransitionEndsAtOnce) {
    // This template has the plain transition component and no fade, so there is nothing to wait
    // for and one frame closes both the old panel and the transition.
    AddPanel(EngineUI::TransitionPanel, "Cut", R"({"use": "Panel", "components": {"TransitionPanel": {}}})");
    TransitionHelper::CreateBuilder().SetPrePanel(&Open(A)).SetNeedClosePrePanel(true).Open();
    RunFrames();
    EXPECT_THAT(PanelNames(), IsEmpty());
}

// The ready panels take what their templates say: the script that a placeholder names, the panel that a tip closes,
// whether that panel must be on top, and whether it goes with its hide animation.
TEST_F(BuiltInPanels, ReadyPanelsDoWhatTheirTemplatesSay) {
    constexpr Vec2 kOutside{50, 50};
    constexpr std::string_view kBubble =
        R"({"name": "Bubble", "size": [300, 200], "components": {"Image": {"raycastTarget": true}}})";
    AddPanel(Extra, "Script", R"({"use": "Panel", "components": {"LuaPanel": {"m_LuaSciptName": "shop"}}})");
    Open(Extra);
    EXPECT_THAT(PanelNames(), ElementsAre("Script"));
    ui().ClosePanelAsUIID(Extra);

    // In the format string doubled braces stand for single ones, and the lone pair takes the
    // bubble. The bubble's own braces stay single because it is an argument, not a format.
    AddPanel(Extra + 1, "AnyTip",
             fmt::format(R"({{"use": "Panel", "components": {{"AbstractPanel": {{}},
        "TipsPanel": {{"m_Panel": ".", "m_CheckOnlyTop": false}}}}, "children": [{}]}})",
                         kBubble));
    Open(Extra + 1);
    Open(A);
    RunFrames();
    // `A` lies above the tip, but with `m_CheckOnlyTop` off the tap still closes it.
    Tap(kOutside);
    EXPECT_THAT(PanelNames(), ElementsAre("A"));
    ui().ClosePanelAsUIID(A);

    AddPanel(Extra + 2, "FadingTip",
             fmt::format(R"({{"use": "Panel", "components": {{"AbstractAnimPanel": {{}},
        "UIElement": {{}}, "TipsPanel": {{"m_UseAnimHide": true}}}}, "children": [{}]}})",
                         kBubble));
    Open(Extra + 2);
    RunSeconds(1);
    EXPECT_TRUE(CanTap(Extra + 2, "Bubble"));
    Tap(kOutside);
    RunSeconds(1);
    // With `m_UseAnimHide` the tap hides the tip instead of closing it: it stays in the list of
    // open panels, but its bubble can no longer be tapped.
    EXPECT_THAT(PanelNames(), ElementsAre("FadingTip"));
    EXPECT_FALSE(CanTap(Extra + 2, "Bubble"));
}

}  // namespace
}  // namespace Dorvi
