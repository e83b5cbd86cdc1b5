/*
 * Checks that UI nodes land where a point of the scene appears on the screen, for a moving object
 * as well as for a fixed point, and that the manager finds the root of the world. Expected
 * positions are the point relative to the camera times 128, plus the label's offset in pixels.
 */
#include "ui/world/world_ui.h"

#include "engine/render/camera.h"
#include "support/ui/widget_test.h"
#include "ui/world/world_mgr.h"

namespace Dorvi {
namespace {

using Testing::IsAt;

/// The main camera shows a unit of the scene as 128 pixels.
class WorldUITest : public Testing::WidgetTest {
protected:
    Node& m_Camera =
        Build(R"({"tag": "MainCamera", "position": [0, 0, -10], "components": {"Camera": {"layers": [0]}}})");
};

TEST_F(WorldUITest, ALabelFollowsAMovingObjectUntilThatIsFarOutOfViewOrGone) {
    Node& ball = Node::Create("Ball");
    auto& label = Add<WorldUIBindTransform>(R"({"position": [7, 7], "components": {"WorldUIBindTransform":
        {"m_TargetUI": ".", "m_WorldOffset": [0, 1], "m_UIOffset": [10, 0]}}})");
    const auto place = [&] {
        RunFrames(2);
        return label.node().localPosition();
    };
    // Without an object to follow, the label stays where its template put it.
    EXPECT_THAT(place(), IsAt(7, 7));
    label.SetFollowTransform(&ball);
    EXPECT_THAT(place(), IsAt(10, 128));
    ball.SetPosition({2, -3});
    // (2, -3) and the world offset of (0, 1) make (2, -2), or (256, -256) in pixels; the UI offset
    // adds 10.
    EXPECT_THAT(place(), IsAt(266, -256));
    m_Camera.SetPosition({1, 0, -10});
    label.SetUIOffset({-10, 0});
    // The camera is 1 to the right, so x is (2 - 1) * 128 - 10 = 118.
    EXPECT_THAT(place(), IsAt(118, -256));
    ball.SetPosition({50, 0});
    EXPECT_THAT(place(), IsAt(118, -256));
    ball.Destroy();
    // A destroyed object must not be read any more; the label keeps its last place.
    EXPECT_THAT(place(), IsAt(118, -256));
}

TEST_F(WorldUITest, AFixedPointPlacesItsNodeOnceUntilSomethingChanges) {
    auto& label =
        Add<WorldUIBindPos>(R"({"components": {"WorldUIBindPos": {"m_TargetUI": ".", "m_FollowPosition": [1, 0]}}})");
    RunFrames();
    EXPECT_THAT(label.node().localPosition(), IsAt(128, 0));
    // Moved by hand, the node stays there, because the position is written again only after a
    // change.
    label.node().SetLocalPosition({});
    RunFrames();
    EXPECT_THAT(label.node().localPosition(), IsAt(0, 0));
    label.SetFollowPosition({10, 0});
    RunFrames();
    EXPECT_THAT(label.node().localPosition(), IsAt(1280, 0));

    EXPECT_TRUE(label.IsWorldPositionInView(Camera::main()->ViewportToWorldPoint({1.1f, 0.5f})));
    // The view ends at 1, but a margin around it still counts: 1.1 is inside and 1.3 is not.
    EXPECT_FALSE(label.IsWorldPositionInView(Camera::main()->ViewportToWorldPoint({1.3f, 0.5f})));
    EXPECT_EQ(label.zPos(), 10);

    m_Camera.SetActive(false);
    // Without this no placement would be due, and the missing camera would go unnoticed.
    label.SetDirty();
    ExpectException("Camera");
    RunFrames(3);
}

TEST_F(WorldUITest, TheManagerFindsTheWorldRootOrSaysSo) {
    ExpectError("Failed to Find WorldRoot!");
    EXPECT_EQ(WorldMgr::S()->worldRoot(), nullptr);
    const Node& world = Build(R"({"components": {"WorldRoot": {"m_EnvironmentRoot": "."}}})");
    // The first search came before there was a world, so it has to be repeated by hand.
    WorldMgr::S()->OnSingletonInit();
    EXPECT_EQ(WorldMgr::S()->worldRoot()->environmentRoot(), &world);
}

}  // namespace
}  // namespace Dorvi
