/*
 * Plays clips from small JSON assets on a node tree and checks poses, events and error messages
 * frame by frame. Make builds a root with the player under test and a child called Frame, whose
 * transform and renderer the tracks change. Events travel from the player to the Receiver on the
 * root and from there into m_Heard. Sixty simulated frames make one second, which the expected
 * values rely on.
 */
#include "engine/animation/animator.h"
#include "engine/animation/skeleton.h"
#include "engine/render/sprite_renderer.h"
#include "support/engine/engine_test.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Allows for the rounding that adds up over many short frames.
constexpr float kNear = 1e-3f;

// Hands every message to a callback that a test can exchange, so a test can answer an event as
// well as record it.
class Receiver final : public Component {
public:
    bool OnMessage(std::string_view message) override {
        onMessage(message);
        return true;
    }

    Callback<void(std::string_view)> onMessage;
};

class ClipPlayerTest : public Testing::EngineTest {
protected:
    ClipPlayerTest() {
        // A key holds a time, a value and optionally the easing towards it. The offset is added to
        // the node's own position, and the events of Close are listed out of order although they
        // must fire by time.
        AddAsset("Moves.clips.json", R"({
            "Open": {"tracks": [
                {"node": "Frame", "property": "scale", "keys": [[0, 0], [1, [2, 4], "InQuad"]]},
                {"node": "Frame", "property": "offset", "keys": [[0, [0, 0]], [1, [0, 8]]]},
                {"node": "Frame", "property": "active", "keys": [[0, false], [0.25, true]]},
                {"node": "Frame", "component": "SpriteRenderer", "property": "color",
                 "keys": [[0, "#ffffff"], [1, "#ffffff00"]]}]},
            "Close": {"events": [{"time": 0.2, "call": "Closed"}, {"time": 0, "call": "Closing"}]}})");
        // The idle clip has no keys to take a length from and so states it, while turn ends with
        // its last key at 0.5 seconds.
        AddAsset("Figure.skeleton.json", R"({
            "skins": {"red": [{"node": "Frame", "component": "SpriteRenderer", "fields": {"color": "#ff0000"}}],
                      "blue": [{"node": "Frame", "component": "SpriteRenderer", "fields": {"color": "#0000ff"}}]},
            "clips": {"idle": {"length": 1},
                      "turn": {"tracks": [{"node": "Frame", "property": "rotation", "keys": [[0, 0], [0.5, 90]]}],
                               "events": [{"time": 0.25, "name": "half"}]}}})");
    }

    template <class Player>
    Player& Make(const std::string& component) {
        // Every call builds another tree and points m_Frame at the newest one, while the earlier
        // trees go on running.
        Node& root = Build(R"({"components": {)" + component + R"(}, "children": [
            {"name": "Frame", "position": [5, 5], "components": {"SpriteRenderer": {"sortingOrder": 7}}}]})");
        m_Frame = root.Find("Frame");
        root.AddComponent<Receiver>().onMessage = m_Note;
        return *root.GetComponent<Player>();
    }
    SpriteRenderer& renderer() const { return *m_Frame->GetComponent<SpriteRenderer>(); }

    Ref<Node> m_Frame;
    std::vector<std::string> m_Heard;
    Callback<void(std::string_view)> m_Note = [this](std::string_view name) { m_Heard.emplace_back(name); };
};

TEST_F(ClipPlayerTest, ShowsTheFirstPoseAtOnceKeepsTheLastAndRebinds) {
    auto& animator = Make<Animator>(R"("Animator": {"clips": "Moves"})");
    animator.Play("Open");
    // Play applies the pose at time 0 itself, before any frame has run.
    EXPECT_EQ(m_Frame->localScale().x, 0);
    EXPECT_FALSE(m_Frame->activeSelf());
    // Half a second in, InQuad gives 0.5 * 0.5 = 0.25, so the height is 0.25 * 4 = 1. The offset
    // has no easing and adds 4 to the 5 of the node.
    RunFrames(30);
    EXPECT_NEAR(m_Frame->localScale().y, 1, kNear);
    EXPECT_NEAR(m_Frame->localPosition().y, 9, kNear);
    EXPECT_NEAR(renderer().color().a, 0.5f, kNear);
    EXPECT_TRUE(m_Frame->activeSelf());
    RunFrames(30);
    EXPECT_FALSE(animator.isPlaying());
    animator.Play("Close");
    // Close has no tracks, so the last pose of Open stays until Rebind restores the values from
    // before the animation.
    EXPECT_EQ(m_Frame->localScale(), Vec3(2, 4, 1));
    animator.Rebind();
    EXPECT_EQ(m_Frame->localScale(), Vec3::All(1));
    EXPECT_EQ(m_Frame->localPosition(), Vec3(5, 5));
    EXPECT_EQ(renderer().color(), Color());
}

TEST_F(ClipPlayerTest, TheTemplatesClipRestartsAtEachActivationAndCanBeFrozen) {
    auto& animator = Make<Animator>(R"("Animator": {"clips": "Moves", "play": "Open"})");
    RunFrames(30);
    animator.node().SetActive(false);
    animator.node().SetActive(true);
    EXPECT_EQ(m_Frame->localScale().x, 0);
    // Starts half way through the one-second clip. At speed 0 ten more frames must leave the
    // height at the 1 it has there.
    animator.Play("Open", 0.5f);
    animator.SetSpeed(0);
    RunFrames(10);
    EXPECT_NEAR(m_Frame->localScale().y, 1, kNear);
}

TEST_F(ClipPlayerTest, EventsReachComponentsWhichMayReplayOrDestroy) {
    // A Ref turns false once its component is destroyed, which the last line of the test relies
    // on.
    const Ref<Animator> animator = Make<Animator>(R"("Animator": {"clips": "Moves"})");
    animator->AddEndEvent("Open", "Opened");
    animator->node().GetComponent<Receiver>()->onMessage = [&](std::string_view message) {
        m_Note(message);
        // Both answers act on the player while it is still sending the message, so it must cope
        // with a new clip and with its own end.
        if (message == "Opened") animator->Play("Close");
        if (message == "Closed") animator->node().Destroy();
    };
    animator->Play("Open");
    // A second player runs the same clip without an end event. "Opened" is heard only once, so
    // such an event belongs to one player and not to the shared clip.
    Make<Animator>(R"("Animator": {"clips": "Moves", "play": "Open"})");
    RunSeconds(2);
    EXPECT_THAT(m_Heard, ElementsAre("Opened", "Closing", "Closed"));
    EXPECT_FALSE(animator);
}

TEST_F(ClipPlayerTest, SkeletonReportsEveryPassUntilReplaced) {
    auto& skeleton = Make<Skeleton>(R"("Skeleton": {"skeleton": "Figure"})");
    // The first callback runs at the end of each pass and the second for each named event.
    skeleton.SetAnimation(
        "turn", true, [&] { m_Note("done"); }, m_Note);
    // Seventy frames are two passes of 0.5 seconds and a sixth of a second more. That is a third
    // of the way through the turn, so 30 of 90 degrees.
    RunFrames(70);
    EXPECT_THAT(m_Heard, ElementsAre("half", "done", "half", "done"));
    EXPECT_NEAR(m_Frame->localRotation(), 30, 0.1f);

    // Starting idle puts the rotation back to 0, unlike the Animator, which keeps the last pose.
    // When idle ends, its callback starts turn from within the player, and turn then rests at 90.
    skeleton.SetAnimation("idle", false, [&] { skeleton.SetAnimation("turn", false); });
    EXPECT_EQ(m_Frame->localRotation(), 0);
    RunSeconds(3);
    EXPECT_EQ(m_Frame->localRotation(), 90);
    // The callbacks given to the first animation went with it, so the later turn is not heard.
    EXPECT_EQ(m_Heard.size(), 4u);
}

TEST_F(ClipPlayerTest, SkinsSetOnlyTheFieldsTheyName) {
    auto& skeleton = Make<Skeleton>(R"("Skeleton": {"skeleton": "Figure", "skin": "red"})");
    EXPECT_EQ(renderer().color(), (Color{1, 0, 0}));
    skeleton.SetSkin("blue");
    // An unknown skin or clip is logged and changes nothing: the blue stays. The sorting order is
    // still 7 because no skin names it.
    ExpectError("no skin \"green\"");
    skeleton.SetSkin("green");
    ExpectError("no clip \"jump\"");
    EXPECT_FALSE(skeleton.SetAnimation("jump", false));
    EXPECT_EQ(renderer().color(), (Color{0, 0, 1}));
    EXPECT_EQ(renderer().sortingOrder(), 7);
}

TEST_F(ClipPlayerTest, ABadFileNamesItselfTheClipAndTheFault) {
    // Each track has one fault and is paired with the part of the message that must name it.
    const std::pair<std::string, std::string> kTracks[] = {
        {R"({"property": "size", "keys": [[0, 1]]})", "unknown property \"size\""},
        {R"({"component": "Nothing", "property": "x", "keys": [[0, 1]]})", "unknown component \"Nothing\""},
        {R"({"component": "SpriteRenderer", "property": "sprite", "keys": [[0, null]]})", "cannot be animated"},
        {R"({"property": "scale"})", "\"keys\" is missing"},
        {R"({"property": "scale", "keys": []})", "at least one key"},
        {R"({"property": "scale", "keys": [[1, 1], [0, 1]]})", "order of time"},
        {R"({"property": "scale", "keys": [[0, 1, "Wobbly"]]})", "Wobbly"}};
    for (const auto& [track, fault] : kTracks) {
        // The file is parsed as it is added, so the call has to sit in a lambda for the matcher to
        // catch the exception. The binding gets a reference of its own, since not every C++
        // standard lets a lambda capture it directly.
        const auto parse = [&, &track = track] {
            AddAsset("Bad.clips.json", R"({"Pop": {"tracks": [)" + track + "]}}");
        };
        EXPECT_THAT(parse,
                    testing::ThrowsMessage<std::exception>(AllOf(HasSubstr("Bad.clips.json: Pop"), HasSubstr(fault))));
    }
}

}  // namespace
}  // namespace Engine
