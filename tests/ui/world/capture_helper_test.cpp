/*
 * Runs the capture routines on a scene of known colours, then decodes the saved picture and checks
 * its size and a few of its pixels. Event listeners and the file listener append words to one
 * string, m_Story, so that a single comparison proves both what happened and in which order. A
 * test that captures several times empties the string after each run.
 */
#include "ui/world/capture_helper.h"

#include "core/events/event_ids.h"
#include "core/events/event_system.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/graphics/raw_image.h"
#include "platform/files/file.h"
#include "support/ui/widget_test.h"

namespace Dorvi {
namespace {

/// A card of 200 by 100 off the middle of a blue screen: green above, red below, with nodes at two corners.
class CaptureHelperTest : public Testing::WidgetTest {
protected:
    void Run(Routine routine) {
        ui().uiRoot()->StartRoutine(std::move(routine));
        RunFrames();
    }
    // Writes "saved" only if the file is really there, so a success reported without a file reads
    // as "failed". The listener holds on to the fixture and must not outlive it.
    CaptureHelper::FileListener Reporter() {
        return [this](bool isSaved, const std::string& path) {
            m_Story += isSaved && Platform::IsFile(path) ? "saved" : "failed";
        };
    }
    static Bitmap Saved(const std::string& path) { return Bitmap::Decode(Platform::ReadFile(path).value()); }

    // The final child(0) steps from the blue backdrop to the red card. The card's first two
    // children are bare corner marks; the third, 50 high and 25 above the centre, covers exactly
    // the upper half.
    Node& m_Card = Add(R"({"anchor": "stretch", "components": {"Image": {"color": "#00f"}}, "children": [
        {"position": [100, 300], "size": [200, 100], "components": {"Image": {"color": "#f00"}}, "children": [
            {"anchor": "bottom-left"}, {"anchor": "top-right"},
            {"position": [0, 25], "size": [200, 50], "components": {"Image": {"color": "#0f0"}}}]}]})")
                       .child(0);
    std::string m_Story;
};

TEST_F(CaptureHelperTest, SavesTheRegionBetweenTwoNodesInAnyWindow) {
    const std::string path = CaptureHelper::GetTextureSavePath("card");
    EXPECT_THAT(path, testing::ContainsRegex("[^/]/Capture/-?[0-9]+\\.jpg$"));
    EventSystem::S()->Register(EngineEventID::OnShareCaptureBegin, [&](int, const Args&) { m_Story += "begin "; });
    // The end of the capture has to be announced before the file is written; a file that exists by
    // then turns the word into "late".
    EventSystem::S()->Register(EngineEventID::OnShareCaptureEnd,
                               [&](int, const Args&) { m_Story += Platform::IsFile(path) ? "late " : "end "; });

    for (const PixelSize window : {PixelSize{720, 1280}, {1080, 2340}, {900, 640}}) {
        Screen::SetWindowSize(window.width, window.height);
        Run(CaptureHelper::CaptureAsUITransform("card", m_Card.child(0), m_Card.child(1), Reporter(), true));
        EXPECT_EQ(std::exchange(m_Story, {}), "begin end saved");
        const Bitmap picture = Saved(path);
        // The picture keeps the card's own size of 200 by 100, whatever the window's size in
        // pixels.
        ASSERT_EQ(std::pair(picture.width(), picture.height()), std::pair(200, 100));
        for (const int x : {3, 196}) {
            EXPECT_EQ(Hue(picture.At(x, 3)), "g");
            EXPECT_EQ(Hue(picture.At(x, 96)), "r");
        }
        // A picture left over would make the next round read "late" and could hide a failed save.
        std::filesystem::remove(path);
    }
}

TEST_F(CaptureHelperTest, AnEmptyOrOffScreenRectangleFailsButStillEndsTheCapture) {
    EventSystem::S()->Register(EngineEventID::OnShareCaptureEnd, [&](int, const Args&) { m_Story += "end "; });
    // No width, a negative height, a start to the right of the 720 wide window, and a start left
    // of it: the last one fails although 30 of its 50 columns are on the screen.
    for (const PixelRect area : {PixelRect{10, 10, 0, 50}, {10, 10, 50, -5}, {800, 0, 50, 50}, {-20, 0, 50, 50}}) {
        ExpectException("Cannot capture");
        Run(CaptureHelper::CaptureScreenTexture("card", area.x, area.y, area.width, area.height, Reporter(), true));
        EXPECT_EQ(std::exchange(m_Story, {}), "end failed");
    }
    EXPECT_FALSE(Platform::IsFile(CaptureHelper::GetTextureSavePath("card")));
    // With false as the last argument the routine raises no end event, so "saved" stands alone.
    Run(CaptureHelper::CaptureScreenTexture("card", 0, 0, 720, 1280, Reporter(), false));
    EXPECT_EQ(m_Story, "saved");
}

TEST_F(CaptureHelperTest, ACameraIsCapturedWholeAndGoesBackToTheScreen) {
    std::string path;
    const auto notePath = [&](const std::shared_ptr<Texture>&, const std::string& savedAt) { path = savedAt; };
    Run(CaptureHelper::Capture(ui().uiRoot()->uiCamera(), true, notePath));
    // The card's centre is 100 right of and 300 above the middle of 720 by 1280, which is (460,
    // 340) counted from the top left. So row 320 is in the green half and row 360 in the red one.
    EXPECT_EQ(Hue(Saved(path).At(460, 320)), "g");

    const auto& shown = Add<RawImage>(R"({"components": {"RawImage": {}, "CaptureHelperTester": {}}})");
    RunFrames();
    ASSERT_TRUE(shown.texture());
    EXPECT_EQ(Hue(shown.texture()->ReadPixels().At(460, 360)), "r");
    // The screen must still show the backdrop after the camera has drawn into a texture.
    EXPECT_EQ(HueAt({-100, 0}), "b");
}

}  // namespace
}  // namespace Dorvi
