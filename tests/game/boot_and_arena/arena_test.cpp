/*
 * Tests the rules of the arena by booting saves with balls at chosen places and stepping the
 * physics: merging, the magnet, pausing, reviving, the end of a game, saving, spawning, effects
 * and the camera. The fixture turns a short list of balls into a save and offers shortcuts to the
 * arena manager, whose list of balls in the scene leaves out the one in hand. Tests act through
 * that manager directly or through drags and text commands, then compare the levels that remain.
 * Many of them depend on exact timing, so the seconds they run are part of what they check.
 */
#include <algorithm>
#include <limits>
#include <set>

#include <fmt/core.h>

#include "engine/animation/line_renderer.h"
#include "engine/animation/particle_system.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/controls/input_field.h"
#include "game/boot_and_arena/arena/ball_base.h"
#include "game/boot_and_arena/arena/ball_mgr.h"
#include "game/boot_and_arena/arena/over_wall.h"
#include "game/boot_and_arena/effects/com_bo_base.h"
#include "game/boot_and_arena/effects/effect_control.h"
#include "game/boot_and_arena/effects/game_cam_mgr.h"
#include "game/boot_and_arena/effects/particle_ctrller.h"
#include "game/boot_and_arena/effects/view_cover.h"
#include "game/boot_and_arena/pools/autumn_pool_mgr.h"
#include "game/boot_and_arena/save/player_info_mgr.h"
#include "game/economy/rewards/reward_type.h"
#include "game/uiid.h"
#include "platform/files/file.h"
#include "support/game/game_test.h"
#include "support/paths.h"
#include "ui/panels/ui_mgr.h"

namespace Tallowin::Game {
namespace {

struct Placed {
    int level;
    float x;
    // Low enough that a ball given only a level and a column lands on the floor soon after the
    // start.
    float y = -2.5f;
};

class ArenaTest : public Testing::GameTest {
protected:
    /// An organic player, whom no reward popup interrupts.
    void BootWith(const std::vector<Placed>& balls, int maxLevel = 1) {
        std::string list;
        for (const auto& [level, x, y] : balls) {
            list += fmt::format(R"({}{{"level": {}, "posVec": "{},{},0"}})", list.empty() ? "" : ",", level, x, y);
        }
        Boot(fmt::format(R"({{"lstBall": [{}], "maxLevel": {}}})", list, maxLevel),
             R"({"LocalServices": {"install": "organic"}})");
    }

    static BallMgr& arena() { return *BallMgr::S(); }
    // The index follows the current list, so it can mean another ball after a merge or a recycle.
    // An index past the end throws and does not read stray memory.
    static BallBase& ball(size_t index) { return *arena().ballsInScene().at(index); }
    static int score() { return PlayerInfoMgr::data()->ScoreCount; }
    static bool isMerging() {
        return std::ranges::any_of(arena().ballsInScene(), [](const BallBase* each) { return each->isUnderMerge(); });
    }

    // In the order of the scene's list, not sorted, so expected values must follow that order.
    static std::vector<int> levels() {
        std::vector<int> all;
        for (const BallBase* each : arena().ballsInScene()) all.push_back(each->level());
        return all;
    }

    /// Leaves the magnet charging.
    void ReleaseMagnet() {
        arena().LoadSuckBall();
        Do("drop 0\nwait 1");
        ASSERT_TRUE(arena().isSucking());
    }

    // Play is ordinary when a normal ball is in hand, the scene holds that ball besides the listed
    // ones and no more, and no line or particles of the magnet are left in the arena.
    void ExpectOrdinaryPlay() {
        EXPECT_FALSE(arena().isSucking());
        ASSERT_TRUE(arena().ballInHand());
        EXPECT_EQ(arena().ballInHand()->ballType(), BallType::Normal);
        EXPECT_EQ(Scene::FindComponents<BallBase>().size(), levels().size() + 1);
        EXPECT_FALSE(Scene::FindComponent<LineRenderer>());
        EXPECT_FALSE(arena().node().GetComponentInChildren<ParticleSystem>());
    }
};

TEST_F(ArenaTest, TheHandFollowsTheDragUpToTheWalls) {
    BootWith({});
    const auto dropAfter = [&](float drag) {
        // The node is fetched before the drag, because letting go drops the ball and the hand is
        // then empty.
        Node& held = arena().ballInHand()->node();
        m_Player.Drag({10, 640}, {10 + drag, 640});
        return held.localPosition().x;
    };
    // The second drag shows the scale: 175 pixels move the hand 1.25 units, or 140 pixels a unit.
    // The 700 pixels here would make 5 units, but the hand stops at 2.5.
    EXPECT_FLOAT_EQ(dropAfter(700), 2.5f);
    RunSeconds(0.6);
    EXPECT_FLOAT_EQ(dropAfter(-175), -1.25f);

    arena().LoadAnyBall();
    const BallBase& large = *arena().ballInHand();
    dropAfter(700);
    // What stops at the wall is the ball's edge, so a larger ball's centre has to stop earlier.
    EXPECT_NEAR(large.node().position().x + large.circleCollider2D().radius(), 2.578f, 1e-3f);
}

TEST_F(ArenaTest, AMergeCutShortScoresNothingAndFreesThePartner) {
    // The first two balls form the pair, one above the other. The rest are small balls spread
    // along the floor.
    BootWith({{3, 0, -3.25f}, {3, 0, -2.4f}, {1, -2.3f}, {2, 2.3f}, {1, 1.4f}, {2, -1.4f}});
    ASSERT_TRUE(RunUntil([] { return ball(0).isUnderMerge(); }));
    // Called in the middle of the merge, so the pair never becomes a 4. One 3 is left, it is no
    // longer marked as merging, and no points are given.
    arena().Revive();
    RunSeconds(2);
    EXPECT_EQ(levels(), std::vector{3});
    EXPECT_EQ(score(), 0);
    EXPECT_FALSE(ball(0).isUnderMerge());
    EXPECT_NEAR(ball(0).node().position().y, -3.25f, 0.03f) << "it is solid again, and has fallen to the floor";

    // Two hand balls dropped in the same place make a new pair, this time to be cut short by the
    // end of the game. They follow the remaining 3 in the list, so ball(1) is one of them.
    Do("drop 2\nwait 1\ndrop 2");
    ASSERT_TRUE(RunUntil([] { return ball(1).isUnderMerge(); }));
    arena().GameOver();
    arena().GameResume();
    RunSeconds(2);
    EXPECT_TRUE(levels().empty());
    EXPECT_EQ(score(), 0);
    ExpectOrdinaryPlay();
}

TEST_F(ArenaTest, APooledBallKeepsNothingOfItsLastRound) {
    BootWith({});
    BallBase* dropped = arena().ballInHand();
    Do("drop 0");
    arena().SuspendMerges();
    // The ball goes back to the pool right after its release, while it still passes through
    // others. If the wait to turn solid outlived this, it would make the next ball in hand solid.
    dropped->Recycle();
    RunSeconds(1);
    // The rest proves something only if the pool hands out the same ball again, hence the ASSERT.
    ASSERT_EQ(arena().ballInHand(), dropped);
    EXPECT_TRUE(dropped->circleCollider2D().isTrigger());

    // Two 1s dropped in the same place still merge into a 2, so the suspension from before does
    // not last into the new round.
    Do("drop 0\nwait 1.5\ndrop 0\nwait 1.5");
    EXPECT_EQ(levels(), std::vector{2});
}

// Taking away the last ball has to mark the record as changed and write an empty list; otherwise
// the next start would bring the ball back.
TEST_F(ArenaTest, AnArenaThatEmptiesIsSavedEmpty) {
    BootWith({{3, 0}});
    PlayerInfoMgr::Save();
    ASSERT_FALSE(PlayerInfoMgr::data()->GetIsDataDirty());
    arena().RecycleBall(ball(0));
    EXPECT_TRUE(PlayerInfoMgr::data()->GetIsDataDirty());
    PlayerInfoMgr::Save();
    const auto saved = SerializeHelper::DeserializeJson<GameData>(PlayerInfoMgr::dataFilePath(), true);
    ASSERT_TRUE(saved);
    EXPECT_TRUE(saved->lstBall.empty());
}

TEST_F(ArenaTest, ABallIsSavedWhereItLiesAndAsItIsTurnedToFourDecimals) {
    BootWith({{3, 0}});
    // No frame runs between placing and saving, so physics cannot shift the ball before it is
    // written.
    ball(0).node().SetPosition({0.123f, -2.0002f});
    ball(0).node().SetRotation(-12.5f);
    arena().SaveData();
    const BallData& saved = PlayerInfoMgr::data()->lstBall.at(0);
    EXPECT_EQ(saved.posVec, "0.1230,-2.0002,0.0000");
    // Angles are stored from 0 up to 360, so -12.5 is written as 347.5.
    EXPECT_EQ(saved.rotVec, "0.0000,0.0000,347.5000");
}

TEST_F(ArenaTest, APauseMarksTheRecordOnlyWhenABallHasMoved) {
    BootWith({{3, 0}});
    // With saving left to the test, no automatic save can clear the mark between a pause and the
    // check.
    PlayerInfoMgr::DisableAutoSave();
    // The ball starts above the floor and has to come to rest first, or the second pause would
    // rightly find it moved.
    RunSeconds(2);
    Do("pause\nresume");
    PlayerInfoMgr::Save();
    Do("pause\nresume");
    EXPECT_FALSE(PlayerInfoMgr::data()->GetIsDataDirty());

    ball(0).node().SetPosition({1, -2.5f});
    Do("pause\nresume");
    EXPECT_TRUE(PlayerInfoMgr::data()->GetIsDataDirty());
}

TEST_F(ArenaTest, TheGameOverLineStopsPulsingButStaysLitWhenTheWarningEnds) {
    // It touches the line as it is put back, and then falls away.
    BootWith({{1, -2.2f, 2.3f}});
    const OverWall& line = *arena().node().GetComponentInChildren<OverWall>();
    const auto& sprite = *line.node().Find("Warning")->GetComponent<SpriteRenderer>();
    RunSeconds(0.5);
    ASSERT_TRUE(line.isWarning());
    const float early = sprite.color().a;
    RunSeconds(0.2);
    EXPECT_NE(sprite.color().a, early);

    RunSeconds(3);
    const float late = sprite.color().a;
    // Three quarters of a second without any change rules out a pulse; two single readings could
    // agree by chance.
    for (int frame = 0; frame < 45; ++frame) {
        RunFrames();
        ASSERT_EQ(sprite.color().a, late);
    }
    EXPECT_TRUE(line.isWarning());
    EXPECT_GT(late, 0.3f);
}

TEST_F(ArenaTest, ASavedBallThatCannotBeIsSkippedWithAWarning) {
    ExpectWarning("Skipped a saved ball");
    ExpectWarning("The saved ball of level");  // A level that no ball has is dropped as the save loads.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Three levels outside 1 to 11, a ball too high, one too low and one whose place is not a
    // number: six to skip. Only the 7 is valid, and the two kinds of warning together must come to
    // exactly six.
    BootWith({{0, 0}, {12, 0}, {-1, 0}, {2, 9}, {2, 0, -5}, {2, nan}, {7, 1}});
    EXPECT_EQ(levels(), std::vector{7});
    EXPECT_EQ(m_Log.Count("Skipped a saved ball") + m_Log.Count("The saved ball of level"), 6);
}

TEST_F(ArenaTest, NothingMergesDuringAPause) {
    BootWith({{2, 0, -3.3f}, {2, 0, -2}});
    arena().GamePause(false);
    RunSeconds(1);
    EXPECT_EQ(levels(), (std::vector{2, 2}));
    arena().GameResume();
    // A third of the paused time is enough for the merge, so it was the pause that kept the balls
    // apart and not their distance.
    RunSeconds(0.3);
    EXPECT_EQ(levels(), std::vector{3});
}

// A drag neither moves nor drops the ball in hand while the game is paused or the magnet works.
TEST_F(ArenaTest, TouchesMoveNothingOutsidePlay) {
    const auto dragged = [&] {
        const Node& held = arena().ballInHand()->node();
        const float before = held.position().x;
        // The same 700 pixels that take the hand to the wall in ordinary play, so a change of zero
        // means that the touch was ignored.
        m_Player.Drag({10, 640}, {710, 640});
        return held.position().x - before;
    };
    BootWith({{4, -1.2f}, {4, 1.2f}});
    arena().GamePause(false);
    EXPECT_EQ(dragged(), 0);
    RunSeconds(1);
    EXPECT_EQ(levels(), (std::vector{4, 4})) << "nothing was dropped";
    arena().GameResume();

    ReleaseMagnet();
    EXPECT_EQ(dragged(), 0);
    EXPECT_TRUE(arena().isSucking());
    RunSeconds(5);
    EXPECT_EQ(levels(), std::vector{5});
    ExpectOrdinaryPlay();
}

TEST_F(ArenaTest, TheMagnetSkipsAPairThatHasLostABall) {
    BootWith({{1, -2.3f}, {4, -1.2f}, {1, 2.3f}, {4, 1.2f}});
    ReleaseMagnet();
    // Leaves the first 1 without its partner while the magnet is already charging. It has to pass
    // over that pair, stay able to end, and still join the 4s.
    ball(2).Recycle();
    RunSeconds(5);
    EXPECT_EQ(levels(), (std::vector{1, 5}));
    ExpectOrdinaryPlay();
}

TEST_F(ArenaTest, AToolTakenWhileTheMagnetWorksIsKept) {
    BootWith({{4, -1.2f}, {4, 1.2f}});
    ReleaseMagnet();
    arena().LoadAnyBall();
    RunSeconds(5);
    EXPECT_EQ(levels(), std::vector{5});
    EXPECT_EQ(Do("state")["tool"].Dump(), R"("Any")");
    // The merged 5 and the tool in hand, and no more: the end of the magnet must not bring a
    // normal ball on top of the tool taken meanwhile.
    EXPECT_EQ(Scene::FindComponents<BallBase>().size(), 2u);
}

TEST_F(ArenaTest, ReviveAndGameOverEndTheMagnet) {
    BootWith({{5, -2.08f}, {1, -1.2f}, {2, -0.6f}, {3, 0.1f}, {1, 0.75f}, {2, 1.28f}, {5, 2.08f}});
    ReleaseMagnet();
    arena().Revive();
    RunSeconds(6);
    // The two 5s lie at opposite walls, too far apart to meet by themselves. Had the magnet worked
    // on, it would have joined them.
    EXPECT_EQ(levels(), (std::vector{5, 5}));
    ExpectOrdinaryPlay();

    // This time before the magnet is even in place.
    arena().LoadSuckBall();
    Do("drop 0");
    arena().GameOver();
    arena().GameResume();
    RunSeconds(2);
    ExpectOrdinaryPlay();
}

TEST_F(ArenaTest, ASpawnWaitsForAnExhaustedPool) {
    BootWith({});
    // The loop takes copies until the pool gives null. With the ball already in hand, the 99 taken
    // make a hundred.
    std::vector<Node*> taken;
    while (Node* copy = AutumnPoolMgr::S()->Allocate(AutumnPoolMgr::kBallPool)) taken.push_back(copy);
    EXPECT_EQ(taken.size(), 99u);
    Do("drop 2\nwait 2");
    EXPECT_FALSE(arena().ballInHand());
    // One free copy is enough: the spawn that was waiting goes through without another drop.
    AutumnPoolMgr::S()->Recycle(*taken.back());
    RunSeconds(0.6);
    EXPECT_TRUE(arena().ballInHand());
}

TEST_F(ArenaTest, EveryFlightCallsBackOnce) {
    BootWith({});
    int first = 0;
    int second = 0;
    int poolless = 0;
    EffectControl& effects = *EffectControl::S();
    // This reward has no trail in the pool, which is logged as an error, but its callback must
    // still run or whoever waits for it would be stuck.
    ExpectError("VFX_CollectionTrail_AnyBall");
    effects.PlayFlyEffect(
        RewardType::AnyBall, {}, [&] { ++poolless; }, true);
    effects.PlayFlyEffect(
        RewardType::Cash, {1000, 1000}, [&] { ++first; }, false);
    effects.PlayFlyEffect(
        RewardType::Diamond, {}, [&] { ++second; }, true);
    // The two flights started with true have called back already. The cash, started with false,
    // calls back only when it lands.
    EXPECT_EQ((std::vector{poolless, first, second}), (std::vector{1, 0, 1}));
    // Just short of the earliest landing, 0.7 s after the start.
    RunSeconds(0.65);
    EXPECT_EQ(first, 0);
    RunSeconds(2);
    // The counts are read again long after the landing, to catch a callback that runs twice.
    EXPECT_EQ((std::vector{poolless, first, second}), (std::vector{1, 1, 1}));
}

// An icon rests 0.3 s and then flies for 0.4 to 0.7 s, so that what it carries arrives 0.7 to 1.0 s after it was won.
TEST_F(ArenaTest, AFlightLandsWithinASecond) {
    BootWith({});
    constexpr double kFrame = 1.0 / 60;
    std::vector<double> landings;
    // The flight time varies, so forty flights are measured to meet both the quick and the slow
    // end of the range. A flight that never lands stops at 3 s and fails the upper limit.
    for (int flight = 0; flight < 40; ++flight) {
        bool landed = false;
        EffectControl::S()->PlayFlyEffect(
            RewardType::Cash, {1000, 1000}, [&] { landed = true; }, false);
        double time = 0;
        while (!landed && time < 3) {
            RunFrames();
            time += kFrame;
        }
        landings.push_back(time);
    }
    const auto [first, last] = std::ranges::minmax(landings);
    EXPECT_GE(first, 0.7 - kFrame);
    EXPECT_LE(last, 1.0 + 2 * kFrame);
    EXPECT_LT(first, 0.8) << "the quick end is met";
    EXPECT_GT(last, 0.9) << "the slow end is met";
}

// Each icon lands, and bursts, on the counter of what it carries: cash on the balance, diamonds on the diamonds, a
// piece on the wallet bar.
TEST_F(ArenaTest, EachIconFliesToItsOwnCounter) {
    BootWith({});
    const struct {
        RewardType type;
        const char *burst, *counter;
    } flights[] = {{RewardType::Cash, "VFX_CollectionResponse_Cash", "bg/Top/P/Icon"},
                   {RewardType::Diamond, "VFX_CollectionResponse_Diamond", "bg/Top/Diamond/Icon"},
                   {RewardType::Pic, "VFX_CollectionResponse_Pic", "bg/Left/PicPaybtn/Rows/Bar/Fill"}};
    for (const auto& [type, burst, counter] : flights) {
        SCOPED_TRACE(burst);
        bool landed = false;
        EffectControl::S()->PlayFlyEffect(
            type, {200, 300}, [&] { landed = true; }, false);
        ASSERT_TRUE(RunUntil([&] { return landed; }));
        const Node* shine = nullptr;
        for (const auto& child : EffectControl::S()->node().children()) {
            // Ended effects may stay as inactive children, so only an active one with the right
            // name counts.
            if (child->activeSelf() && child->name() == burst) shine = child.get();
        }
        ASSERT_TRUE(shine);
        const Vec3 target = Target(UIID::GamingPanel, counter).position();
        EXPECT_NEAR(shine->position().x, target.x, 1e-3);
        EXPECT_NEAR(shine->position().y, target.y, 1e-3);
        // Lets the burst end before the next icon starts.
        RunSeconds(6);
    }
}

TEST_F(ArenaTest, EffectsClearThemselvesAway) {
    BootWith({});
    EffectControl& effects = *EffectControl::S();
    for (int level = 1; level <= 11; ++level) effects.PlayMergeEffect({}, level);
    for (int count = 2; count <= 7; ++count) effects.PlayComboEffect(count);
    int ended = 0;
    ASSERT_TRUE(effects.PlayBingoEffect({}, "VFX_LightingBall_1", [&] { ++ended; })) << "one that loops";
    RunSeconds(0.3);
    // Eleven merge bursts, six combo words and the one looping effect make 18.
    EXPECT_EQ(effects.node().childCount(), 18);
    RunSeconds(2);
    EXPECT_EQ(effects.node().childCount(), 0);
    EXPECT_EQ(ended, 1);
    // The argument includes inactive objects, so the pooled words are counted although none is
    // showing.
    EXPECT_EQ(Scene::FindComponents<ComBoBase>(true).size(), 6u + 1) << "the words are pooled, as is their base";
}

// Particles that loop by themselves keep an effect on past its lifetime, its two seconds here, by five seconds at most;
// but it emits nothing after its time, so its last particles are gone a lifetime later.
TEST_F(ArenaTest, AnEffectThatPlaysOnIsGoneFiveSecondsAfterItsTime) {
    BootWith({});
    Node& effect = Build(R"({"components": {"ParticleSystem": {"rate": 20, "loop": true, "prewarm": true,
        "duration": 2, "lifetime": 1}}})");
    const ParticleSystem& particles = *effect.GetComponent<ParticleSystem>();
    int ended = 0;
    effect.AddComponent<ParticleCtrller>().overCallback = [&] { ++ended; };
    RunSeconds(2 - 0.1);
    EXPECT_GT(particles.particleCount(), 0);
    RunSeconds(1.2);
    EXPECT_EQ(particles.particleCount(), 0) << "it went on emitting after its time";
    // Brings the clock from 3.1 to 6.9 s, just before the latest end at 2 + 5 = 7 s. The next step
    // crosses it.
    RunSeconds(7 - 0.1 - 3.1);
    EXPECT_EQ(ended, 0);
    EXPECT_TRUE(effect.GetComponent<ParticleSystem>()->isPlaying());
    RunSeconds(0.2);
    EXPECT_EQ(ended, 1);
}

TEST_F(ArenaTest, TheCameraKeepsTheWidthAndComesToRestAfterAShake) {
    BootWith({});
    const Camera& camera = GameCamMgr::S()->gamingCamera();
    EXPECT_EQ(camera.orthographicSize(), 5);
    Screen::SetWindowSize(1080, 2340);
    // A 9:16 screen 1080 wide would be 1920 high, and 2340 / 1920 is about 1.2188. The view grows
    // in height by that factor, from 5 to about 6.09, and so keeps its width.
    EXPECT_NEAR(camera.orthographicSize(), 5 * 1.2186f, 1e-3f);
    // The backdrop, one screen of the least height, grows with the view and still fills it.
    const std::vector<ViewCover*> backdrops = Scene::FindComponents<ViewCover>();
    ASSERT_EQ(backdrops.size(), 1u);
    EXPECT_NEAR(backdrops[0]->node().localScale().y, camera.orthographicSize() / 5, 1e-3f);

    // A lasting shake and a single extra one run together, and stopping has to bring the camera
    // back to exactly zero, not merely close to it.
    GameCamMgr::S()->StartShakeCam(2, 15, 0.1f);
    GameCamMgr::S()->ShakeExtraOnce(1, 5, 0.1f);
    RunSeconds(1);
    EXPECT_NE(camera.node().position(), Vec3());
    GameCamMgr::S()->StopShakeCam(0.2f);
    RunSeconds(0.3);
    EXPECT_EQ(camera.node().position(), Vec3());
}

TEST_F(ArenaTest, TheLowerOfTwoEqualBallsStaysAndTheUpperOneMovesIntoIt) {
    // On the left the lower ball entered first, on the right the upper one.
    BootWith({{3, -1.5f, -3.25f}, {3, -1.5f, -2.4f}, {3, 1.5f, -2.4f}, {3, 1.5f, -3.25f}});
    // A copy of the list from before the merges, used to tell which of the original balls are
    // still there.
    const std::vector<Ref<BallBase>> saved = arena().ballsInScene();
    RunSeconds(1);
    EXPECT_EQ(levels(), (std::vector{4, 4}));
    std::vector<ptrdiff_t> stayed;
    for (const BallBase* each : arena().ballsInScene()) {
        stayed.push_back(std::ranges::find(saved, each) - saved.begin());
    }
    // If the order of entry decided, the right pair would leave index 2 instead of 3.
    EXPECT_EQ(stayed, (std::vector<ptrdiff_t>{0, 3})) << "the places in the saved list of the balls that stayed";
}

TEST_F(ArenaTest, NoMergeStartsForATenthOfASecondAfterAnUpgrade) {
    // The two 2s make a 3 that lies on the other 3 at once.
    BootWith({{3, 0, -3.25f}, {2, 0, -2.63f}, {2, 0, -1.8f}});
    ASSERT_TRUE(RunUntil([] { return levels() == std::vector{3, 3}; }));
    // Five frames are about 0.083 s, still inside the 0.1 s without merges. The next check allows
    // another 0.1 s, which reaches well past it.
    RunFrames(5);
    EXPECT_FALSE(isMerging()) << "a merge started within 0.1 s of the upgrade";
    EXPECT_TRUE(RunUntil(&isMerging, 0.1)) << "the 3s did not merge once the pause was over";
    RunSeconds(0.3);
    EXPECT_EQ(levels(), std::vector{4});
}

TEST_F(ArenaTest, TheSecondToSeventhMergeAfterADropEachShowTheirWord) {
    BootWith({});
    Do("drop 0");
    // Eight calls go beyond both ends of the range: neither the first merge nor the eighth may
    // show a word.
    for (int merge = 1; merge <= 8; ++merge) arena().OnBallMerge(ball(0));
    std::vector<std::string> words;
    for (const ComBoBase* word : Scene::FindComponents<ComBoBase>()) words.push_back(word->node().name());
    std::ranges::sort(words);
    EXPECT_EQ(words, (std::vector<std::string>{"Combo_2", "Combo_3", "Combo_4", "Combo_5", "Combo_6", "Combo_7"}));
}

struct Spawning {
    const char* name;
    int maxLevel;
    std::vector<Placed> balls;
    /// The levels that forty hand balls take between them: every one that the rule allows, and no other.
    std::set<int> levels;
};

class SpawnTest : public ArenaTest, public testing::WithParamInterface<Spawning> {};

TEST_P(SpawnTest, NewBallsTakeEveryLevelUpToTheLimitOfTheHighestBallReached) {
    BootWith(GetParam().balls, GetParam().maxLevel);
    // Time for the saved balls to merge. The first hand ball of a start is drawn before the highest level is known.
    RunSeconds(1);
    Do("drop 0");
    // The ball just dropped is the last in the list. It is taken away because its level was drawn
    // before the limit was known.
    arena().RecycleBall(*arena().ballsInScene().back());

    std::set<int> drawn;
    for (int drop = 0; drop < 40; ++drop) {
        // The next ball comes a moment after each drop, and reading its level before that would
        // dereference null.
        ASSERT_TRUE(RunUntil([] { return arena().ballInHand() != nullptr; }));
        drawn.insert(arena().ballInHand()->level());
        // Taken away at once, so that nothing merges.
        Do("drop 0");
        arena().RecycleBall(*arena().ballsInScene().back());
    }
    EXPECT_EQ(drawn, GetParam().levels);
}

// With a saved highest level of 4 the draws go up to 3, and with 11 up to 5. In the last case the
// save says 2, but its two 2s merge into a 3 first, and that new highest level has to count at
// once.
INSTANTIATE_TEST_SUITE_P(, SpawnTest,
                         testing::Values(Spawning{"Saved16", 4, {}, {1, 2, 3}},
                                         Spawning{"Saved2048", 11, {}, {1, 2, 3, 4, 5}},
                                         Spawning{"Made8", 2, {{2, 0, -3.3f}, {2, 0, -2}}, {1, 2, 3}}),
                         [](const auto& info) { return info.param.name; });

/// The settings that the game is started with: the shipped ones, or those of a profile.
class DeveloperKeysTest : public Testing::GameTest, public testing::WithParamInterface<const char*> {
protected:
    /// What the cheating keys changed: cash, watched ads, 2048s and whether the flip cards opened.
    std::string PressAll() {
        const GameData& data = *PlayerInfoMgr::data();
        // Taken before the keys are pressed, so the result shows the change as "before -> after".
        const std::string before = fmt::format("{} {} {}", data.PaypalCount, data.totalAdCount, data.Merge2048Count);
        for (const Key key : {Key::F1, Key::F2, Key::F4, Key::N, Key::M}) PressKey(key);
        RunFrames(2);
        return before + fmt::format(" -> {} {} {} {}", data.PaypalCount, data.totalAdCount, data.Merge2048Count,
                                    UIMgr::S()->HasPanelActiveInScene(UIID::CardsPanel));
    }
};

TEST_P(DeveloperKeysTest, ActOnlyInDebugModeAndNeverWhileTyping) {
    // A null parameter stands for the shipped settings, and a path names the profile to read
    // instead.
    const bool isDebug = GetParam() != nullptr;
    Boot("{}", isDebug ? Platform::ReadFile(Testing::SourceFolder() / GetParam()).value() : "{}");
    Engine::InputField& field = *Build(R"({"components": {"InputField": {}}})").GetComponent<Engine::InputField>();
    field.Focus();
    // Nothing may change while the field has the focus, even in debug mode. The second round
    // therefore starts from zeros again, and its expected text can say so.
    EXPECT_EQ(PressAll(), "0 0 0 -> 0 0 0 false");
    field.EndEdit();
    EXPECT_EQ(PressAll(), isDebug ? "0 0 0 -> 200.00 1 1 true" : "0 0 0 -> 0 0 0 false");
}

INSTANTIATE_TEST_SUITE_P(, DeveloperKeysTest, testing::Values(nullptr, "profiles/debug.json"),
                         [](const auto& info) { return info.param ? "Debug" : "Shipped"; });

}  // namespace
}  // namespace Tallowin::Game
