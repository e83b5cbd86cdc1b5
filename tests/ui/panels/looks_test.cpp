/*
 * Measures how panels look over time: the height and alpha of toasts, the dimming of a mask, the
 * cover of a colour fade, and the parts a message box shows for each style. The tests run a known
 * number of frames or seconds, at 60 frames a second, and compare the graphics with the value that
 * an even animation has at that point. Where a step may fall a frame early or late, the checks
 * allow a small range.
 */
#include <map>

#include "engine/scene/time.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/raw_image.h"
#include "engine/ui/graphics/text.h"
#include "spy_panel.h"
#include "ui/panels/built_in/float_message.h"
#include "ui/panels/built_in/float_message_panel.h"
#include "ui/panels/built_in/msg_box.h"
#include "ui/panels/transition/transition_helper.h"

namespace Dorvi {
namespace {

class PanelLooks : public SpyPanelTest {
protected:
    /// The toasts that are on the screen, by their texts.
    static std::map<std::string, Node*> ShownToasts();
};

// Finds the toasts by walking the children of the toast panel's root, and gives an empty map while
// that panel is not open. Items that are switched off are left out, as they show nothing. Toasts
// with equal texts would share one entry, so the tests send different ones.
std::map<std::string, Node*> PanelLooks::ShownToasts() {
    std::map<std::string, Node*> shown;
    if (!ui().FindPanel(EngineUI::FloatMessagePanel)) return shown;
    const Node& root = Target(EngineUI::FloatMessagePanel, "m_Root");
    for (int i = 0; i < root.childCount(); ++i) {
        Node& toast = root.child(i);
        if (toast.activeSelf()) shown[toast.GetComponent<FloatMessageItem>()->text().text()] = &toast;
    }
    return shown;
}

// With the template's start at 60 and end at 200: a twentieth of a second to fade the background in, a second's
// even rise, a second's fade of text and background together, and gone. Those that come too soon wait, the newest
// first, each a tenth of a second after the one before.
TEST_F(PanelLooks, AToastRisesThenFadesAndThoseThatWaitComeNewestFirst) {
    RunSeconds(1);
    FloatMessage::S()->ShowMsg("warm-up");
    // The panel has been through one full round before the measuring starts, so its first loading
    // does not enter the frame counts.
    ASSERT_TRUE(UntilClosed(EngineUI::FloatMessagePanel, 3));

    for (const char* text : {"one", "two", "three"}) FloatMessage::S()->ShowMsg(text);
    std::map<std::string, int> shownAt;
    int closedAt = -1;
    for (int frame = 0; frame < 150; ++frame) {
        RunFrames();
        // `try_emplace` keeps the first frame at which a text was seen and ignores later
        // sightings.
        for (const auto& [text, toast] : ShownToasts()) shownAt.try_emplace(text, frame);
        if (closedAt < 0 && !IsOpen(EngineUI::FloatMessagePanel)) closedAt = frame;
        // The toast is measured at 0, 30 and 90 frames after it is first seen, which is 0, 0.5 and
        // 1.5 s.
        if (frame != shownAt["one"] && frame - shownAt["one"] != 30 && frame - shownAt["one"] != 90) continue;

        const Node& toast = *ShownToasts().at("one");
        const float risen = static_cast<float>(frame - shownAt["one"]) / 60;
        const float background = toast.GetComponentInChildren<Image>()->alpha();
        const float text = toast.GetComponentInChildren<Text>()->alpha();
        // Half a second gives 60 + 140 * 0.5 = 130, and 1.5 s is capped at the end height of 200.
        // One frame's rise is 140 / 60, about 2.3, so the tolerance lets the toast be one frame
        // off.
        EXPECT_NEAR(toast.localPosition().y, 60 + 140 * std::min(risen, 1.f), 2.5) << risen;
        if (risen == 0) {
            EXPECT_GT(background, 0.1);
            EXPECT_LT(background, 0.9) << "fading in";
            EXPECT_EQ(text, 1);
        } else {
            // At 0.5 s the toast is still rising and fully opaque; at 1.5 s it is halfway through
            // its one-second fade, so both alphas are 0.5.
            EXPECT_NEAR(background, risen > 1 ? 0.5 : 1, 0.02) << risen;
            EXPECT_NEAR(text, risen > 1 ? 0.5 : 1, 0.02) << risen;
        }
    }
    // The first was sent a frame before it could be seen.
    ASSERT_EQ(shownAt.size(), 3);
    // A tenth of a second is 6 frames. This gap may come out one shorter than the next, since the
    // first toast's wait began before it was seen.
    EXPECT_THAT(shownAt["three"] - shownAt["one"], testing::AllOf(testing::Ge(5), testing::Le(7)));
    EXPECT_THAT(shownAt["two"] - shownAt["three"], testing::AllOf(testing::Ge(6), testing::Le(8)));
    // One second of rising and one of fading make 120 frames; up to three more may pass before the
    // panel closes.
    EXPECT_THAT(closedAt - shownAt["two"], testing::AllOf(testing::Ge(120), testing::Le(123))) << "after the last fade";
}

// The spacing of toasts goes by real time, so a game whose time stands still does not hold them back.
TEST_F(PanelLooks, ToastsThatWaitComeOutWhileGameTimeStands) {
    RunSeconds(1);
    // The destructor sets the time scale back however the test is left, so game time does not
    // stand still for the tests that follow.
    struct StillTime {
        StillTime() { Time::SetTimeScale(0); }
        ~StillTime() { Time::SetTimeScale(1); }
    } still;
    for (const char* text : {"one", "two", "three"}) FloatMessage::S()->ShowMsg(text);
    // Two gaps of a tenth of a second fit well into this half second, so all three toasts must be
    // out by then.
    RunSeconds(0.5);
    EXPECT_THAT(ShownToasts(), testing::SizeIs(3));
}

TEST_F(PanelLooks, AFadingMaskDimsTheScreenInPartsAndThenHolds) {
    AddPanel(Extra, "Dim", R"({"use": "Panel", "components": {"RawImage": {"color": "#000000"},
        "MyMaskPanel": {"m_BgImage": "."}}})");
    const RawImage& dim = *Open(Extra).node().GetComponent<RawImage>();
    // After 0.2 s the mask is partway, after 0.45 s it has reached 0.8 exactly, and a second later
    // it must not have gone past that.
    RunSeconds(0.2);
    EXPECT_GT(dim.alpha(), 0.2);
    EXPECT_LT(dim.alpha(), 0.6);
    RunSeconds(0.25);
    EXPECT_FLOAT_EQ(dim.alpha(), 0.8f);
    RunSeconds(1);
    EXPECT_FLOAT_EQ(dim.alpha(), 0.8f);
}

TEST_F(PanelLooks, AColourFadeCoversEvenlyWaitsAndUncoversEvenly) {
    constexpr EngineUI kFade = EngineUI::TransitionPanel;
    // The colour ends in an alpha of 00, so the cover starts out fully transparent.
    AddPanel(kFade, "SlowFade", R"({"use": "Panel", "components": {"RawImage": {"color": "#1d0f4d00"},
        "ColorFadeTransition": {"m_FadeImage": ".", "m_FadeInDuration": 0.4, "m_FadeOutDelayTime": 0.3,
                                "m_FadeOutDuration": 0.6}}})");
    TransitionHelper::CreateBuilder().SetPrePanel(&Open(A)).SetNeedClosePrePanel(true).SetNextPanelUIID(B).Open();
    ASSERT_TRUE(UntilOpen(kFade, 1));
    const RawImage& cover = *Panel(kFade).node().GetComponent<RawImage>();
    // Half of the 0.4 s fade-in has passed, so the alpha should be near 0.5.
    RunSeconds(0.2);
    EXPECT_NEAR(cover.alpha(), 0.5, 0.05);
    ASSERT_TRUE(UntilOpen(B, 2));
    EXPECT_EQ(cover.alpha(), 1);
    // `B` opens when the cover is full, and the delay of 0.3 s starts there, so after 0.25 s the
    // alpha is still 1.
    RunSeconds(0.25);
    EXPECT_EQ(cover.alpha(), 1) << "still waiting";
    // Now 0.6 s have passed since `B` opened: 0.3 s of delay and half of the 0.6 s fade-out. The
    // remaining 0.3 s fit into the 0.4 s allowed below.
    RunSeconds(0.35);
    EXPECT_NEAR(cover.alpha(), 0.5, 0.05);
    EXPECT_TRUE(UntilClosed(kFade, 0.4));
    EXPECT_THAT(PanelNames(), testing::ElementsAre("B"));
}

TEST_F(PanelLooks, AMessageBoxShowsThePartsOfItsStyle) {
    constexpr EngineUI kBox = EngineUI::MsgBoxPanel;
    UIDataTable::AddPanelData(kBox, nullptr, "Common/MsgBoxPanel", true, 1);
    // As the table shows, the styles add up from bits: 1 is the title, 2 the context, 4 the center
    // button and 8 the pair of OK and cancel. So 7 is 1 + 2 + 4, and 11 is 1 + 2 + 8. With both
    // button bits set, as in 12, the pair wins and the center button stays hidden.
    struct Case {
        int style;
        std::string shown;
    };
    // A new box keeps its template for no style; a box that had one hides all.
    const Case cases[] = {{0, "title context ok cancel "},
                          {9, "title ok cancel "},
                          {6, "context center "},
                          {5, "title center "},
                          {7, "title context center "},
                          {10, "context ok cancel "},
                          {11, "title context ok cancel "},
                          {0, ""},
                          {4, "center "},
                          {12, "ok cancel "}};
    // The order of the cases matters: the box is kept between them, so the first 0 meets a new box
    // and the second one a used box.
    for (const auto& [style, shown] : cases) {
        MsgBox::S()->Show("Title", "Body", false, static_cast<MsgBoxUIStyle>(style));
        ASSERT_TRUE(UntilOpen(kBox, 1));
        std::string parts;
        // Only the first entry names `std::pair`; it fixes the element type, which lets the others
        // be plain braces.
        for (const auto& [part, field] : {std::pair("title", "m_Title"),
                                          {"context", "m_Context"},
                                          {"ok", "m_OkButton"},
                                          {"cancel", "m_CancelButton"},
                                          {"center", "m_CenterButton"}}) {
            if (IsShown(kBox, field)) parts += std::string(part) + " ";
        }
        EXPECT_EQ(parts, shown) << style;
        ui().ClosePanelAsUIID(kBox);
        RunFrames();
    }
}

}  // namespace
}  // namespace Dorvi
