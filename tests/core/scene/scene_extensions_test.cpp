/*
 * Tries the scene helpers on small node trees built from JSON: walks and searches, transform
 * setters, conversion between cameras, clip sampling, mesh bounds and delayed calls. The engine
 * fixture supplies the frames, so effects that take time show up after RunSeconds, while the
 * others can be checked at once.
 */
#include "core/scene/hierarchy_extensions.h"
#include "core/scene/physics_extensions.h"
#include "core/scene/transform_extensions.h"
#include "core/scene/visual_extensions.h"
#include "core/time/delay_extensions.h"
#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/scene/time.h"
#include "support/engine/engine_test.h"
#include "support/engine/pictures.h"

namespace Dorvi::CustomExtensions {
namespace {

using SceneExtensions = Testing::EngineTest;

TEST_F(SceneExtensions, WalksReachInactiveNodes) {
    Node& root = Build(R"({"name": "r", "children": [
        {"name": "a", "active": false, "children": [{"name": "c", "components": {"Rigidbody2D": {}}}]},
        {"name": "b", "tag": "StayKinematic", "components": {"Rigidbody2D": {}}}]})");
    std::string order;
    IterateGameObject(root, [&](Node& node) { order += node.name(); });
    // The walk goes level by level: r, its children a and b, then c. Going down each branch first
    // would give "racb". The inactive a hides neither itself nor its child.
    EXPECT_EQ(order, "rabc");

    SetRigidBodiesKinematic(root, true);
    EXPECT_EQ(FindWithSubString<Rigidbody2D>(root, "c")->bodyType(), BodyType::Kinematic);
    SetRigidBodiesKinematic(root, false);
    EXPECT_EQ(FindWithSubString<Rigidbody2D>(root, "c")->bodyType(), BodyType::Dynamic);
    // The tag on b exempts it from being switched back, while the untagged c becomes dynamic.
    EXPECT_EQ(FindWithSubString<Rigidbody2D>(root, "b")->bodyType(), BodyType::Kinematic);
    EXPECT_EQ(FindFunc(root, "d"), nullptr);
}

TEST_F(SceneExtensions, OneComponentChangesAndTheOthersStay) {
    Node& node = Build(R"({"position": [1, 2, 3], "rotation": 30, "scale": [4, 4, 4]})");
    SetLocalX(node, 5);
    EXPECT_EQ(node.localPosition(), Vec3(5, 2, 3));
    SetLocalY(node, 6);
    EXPECT_EQ(node.localPosition(), Vec3(5, 6, 3));
    EXPECT_EQ(node.localScale(), Vec3(4, 4, 4));
    // The second argument is the uniform scale; position and rotation go back to zero.
    ResetTrans(node, 2);
    EXPECT_EQ(node.localPosition(), Vec3());
    EXPECT_EQ(node.localScale(), Vec3(2, 2, 2));
    EXPECT_EQ(node.localEulerAngles(), Vec3());
    ResetTrs(node);
    EXPECT_EQ(node.localScale(), Vec3(1, 1, 1));
}

TEST_F(SceneExtensions, APointGoesFromOneCameraToTheOtherAndBack) {
    const Camera& scene = *Build(R"({"components": {"Camera": {}}})").GetComponent<Camera>();
    Node& root = Build(R"({"position": [1000, 1000], "components": {"Camera": {"pixelsPerUnit": 100}}})");
    const Camera& ui = *root.GetComponent<Camera>();
    Node& icon = Node::Create("Icon", &root);

    ScenePosition2UIPosition(scene, ui, {0, 2.5f, 7}, icon);
    // The icon is a child of the UI camera's node, so its local position leaves out the camera's
    // offset of 1000. The 2.5 scene units become 3.2 UI units, and the depth of 7 is dropped.
    EXPECT_NEAR((icon.localPosition() - Vec3(0, 3.2f, 0)).length(), 0, 0.001);
    EXPECT_NEAR((UIPosToScenePos(scene, ui, icon.position()) - Vec3(0, 2.5f)).length(), 0, 0.001);
}

TEST_F(SceneExtensions, ASampledClipStandsStillUntilItIsPlayed) {
    AddAsset("Turn.clips.json", R"({"Go": {"tracks": [{"property": "rotation", "keys": [[0, 0], [1, 80]]}]}})");
    Node& node = Build(R"({"components": {"Animator": {"clips": "Turn"}}})");
    SampleAnim(*node.GetComponent<Animator>(), "Go", 0.25f);
    RunSeconds(0.5);
    // The clip turns from 0 to 80 degrees in one second, so 0.25 gives 20. Half a second of frames
    // must not move it on.
    EXPECT_FLOAT_EQ(node.localRotation(), 20);
    PlayAnim(*node.GetComponent<Animator>(), "Go");
    RunSeconds(1.1);
    EXPECT_FLOAT_EQ(node.localRotation(), 80);
}

TEST_F(SceneExtensions, AMeshIsMeasuredByItsRenderersAndIsNothingWithoutThem) {
    AddAsset("dot.sprite", Testing::SpriteFile({.width = 2, .height = 2}, Testing::Filled(2, 2, {})));
    Node& root = Build(R"({"position": [10, 10], "children": [
        {"name": "A", "position": [1, 0], "components": {"SpriteRenderer": {"sprite": "dot", "pixelsPerUnit": 1}}},
        {"name": "B", "position": [3, 4],
         "components": {"SpriteRenderer": {"sprite": "dot", "pixelsPerUnit": 1, "size": [4, 6]}}}]})");
    // A's sprite is centred at (11, 10) and B's at (13, 14), and the result is their average. The
    // centre of the box around both would be (12.5, 13).
    EXPECT_EQ(GetMeshCenter(root), Vec3(12, 12, 0));
    EXPECT_EQ(GetMeshSize(*root.Find("B")), Vec3(4, 6, 0));

    EXPECT_EQ(GetMeshSize(root), Vec3()) << "its renderers are under it, not on it";

    const Node& bare = Node::Create("Bare");
    EXPECT_EQ(GetMeshCenter(bare), Vec3());
    EXPECT_EQ(GetMeshSize(bare), Vec3());
}

TEST_F(SceneExtensions, ADelayedCallWaitsInRealTime) {
    // Game time stands still, so the calls can come due through real time alone.
    Time::SetTimeScale(0);
    Component& owner = Node::Create("Owner").AddComponent<Component>();
    std::string calls;
    CallWithDelay(
        owner, [&] { calls += "late"; }, 1);
    CallWithDelay(
        owner, [&] { calls += "next "; }, 0);
    // Even a delay of 0 waits for a frame and does not call at once.
    EXPECT_EQ(calls, "");
    RunSeconds(0.9);
    EXPECT_EQ(calls, "next ");
    RunSeconds(0.2);
    // 0.9 + 0.2 seconds pass the delay of 1.
    EXPECT_EQ(calls, "next late");
}

}  // namespace
}  // namespace Dorvi::CustomExtensions
