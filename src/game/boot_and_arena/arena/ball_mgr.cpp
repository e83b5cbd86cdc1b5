/*
 * Restores the saved arena, keeps the balls in play in step with the save record, and handles
 * pause, revival, the end of a game and what a merge earns. Init refills m_lstBallInScene and puts
 * a ball in hand; after that Drop adds to the list, and RecycleBall takes out of it and saves. Two
 * separate switches hold merges back: a pause turns off canCheck until GameResume, while
 * SuspendMerges turns off canCheckFlag for a tenth of a second, so neither can undo the other.
 */
#include "game/boot_and_arena/arena/ball_mgr.h"

#include <algorithm>
#include <optional>

#include "core/base/log.h"
#include "core/scene/transform_extensions.h"
#include "core/time/timer.h"
#include "engine/input/gestures.h"
#include "engine/scene/fields.h"
#include "engine/scene/time.h"
#include "game/boot_and_arena/arena/ball_info_table.h"
#include "game/boot_and_arena/arena/tool_balls.h"
#include "game/boot_and_arena/boot/developer_keys.h"
#include "game/boot_and_arena/boot/gameplay_mgr.h"
#include "game/boot_and_arena/effects/effect_control.h"
#include "game/boot_and_arena/pools/autumn_pool_mgr.h"
#include "game/boot_and_arena/save/player_info_mgr.h"
#include "game/define.h"
#include "game/economy/analytics/my_custom_event_mgr.h"
#include "game/economy/rewards/reward_mgr.h"
#include "platform/text/numbers.h"
#include "platform/text/strings.h"
#include "resources/audio/audio_mgr.h"

namespace Tallowin::Game {
namespace {

constexpr size_t kBallsRemovedByRevive = 5;
constexpr int kMergeSoundCount = 5;
constexpr int kShortestCombo = 2;
constexpr int kLongestCombo = 7;

// Seconds.
constexpr float kMergeInterval = 0.1f;
constexpr float kResumeDelay = 1;
constexpr float kProtectTime = 0.1f;

/// Nothing unless the text is three numbers.
std::optional<Vec3> ParseVector(std::string_view text) {
    const std::vector<std::string> parts = Platform::Split(text, ',');
    if (parts.size() != 3) return std::nullopt;
    const auto x = Platform::ParseFloat(parts[0]);
    const auto y = Platform::ParseFloat(parts[1]);
    const auto z = Platform::ParseFloat(parts[2]);
    if (!x || !y || !z) return std::nullopt;
    return Vec3(*x, *y, *z);
}

void CountTopBall() {
    if (auto* task = PlayerInfoMgr::data()->taskData.GetRecorder(TaskId::kReachTopBall)) task->AddCount(1);
}

}  // namespace

void BallMgr::Init() {
    Gestures::onTouchDown().Add(this, &BallMgr::OnTouchDown);
    Gestures::onTouchUp().Add(this, &BallMgr::OnTouchUp);
    InitGameScene();
    StartHint();
}

void BallMgr::GamePause(bool needClear) {
    m_IsGamePause = true;
    Timer::Cancel(createTimer);
    EnableAllCheckCol(false);
    if (needClear) PlayerInfoMgr::data()->SaveBallInScene({});
}

// The spawn that a pause cancelled is not remembered, so an empty hand gets a new timer here. A
// ball still in hand stays there and needs none.
void BallMgr::GameResume() {
    isGameOver = false;
    m_IsGamePause = false;
    EnableAllCheckCol(true);
    if (!m_CurBallInHand) LoadBallLater(kResumeDelay);
}

void BallMgr::GameOver() {
    m_IsGamePause = false;
    // A second call before GameResume finds the flag set and leaves here, so the arena is emptied
    // once.
    if (std::exchange(isGameOver, true)) return;
    Timer::Cancel(createTimer);
    // Goes before the loop, because StopSuck takes the glow and lightning off through references
    // that turn null once a ball is back in its pool.
    StopSuck();
    // RecycleBall would erase from the list during the loop and save once per ball. The balls go
    // straight to the pool instead, and one SaveData at the end covers them all.
    for (BallBase* ball : std::exchange(m_lstBallInScene, {})) AutumnPoolMgr::S()->Recycle(ball->node());
    m_CurMaxLv = 1;
    PlayerInfoMgr::data()->SetMaxLevel(m_CurMaxLv);
    ClearHand();
    SaveData();
}

void BallMgr::Revive() {
    StopSuck();
    // Levels 3, 1, 2, 1, 5, 4, 2 become 1, 1, 2, 2, 3, 4, 5, and the first five go, which leaves 4
    // and 5. RecycleBall erases the front, so each pass finds the next lowest there.
    std::ranges::stable_sort(m_lstBallInScene, {}, [](BallBase* ball) { return ball->level(); });
    for (size_t i = 0; i < kBallsRemovedByRevive && !m_lstBallInScene.empty(); ++i) {
        RecycleBall(*m_lstBallInScene.front());
    }
    // Emptied before GameResume, which brings a new ball only to an empty hand.
    ClearHand();
    GameResume();
}

void BallMgr::SetProtectTime() {
    m_ProtectTimer = kProtectTime;
}

void BallMgr::SaveData() {
    // Balls that lie as they were saved leave the record alone, so that a pause or quit does not write it again.
    const auto isSaved = [](const BallData& saved, const BallBase* ball) {
        return saved.Matches(ball->level(), ball->node());
    };
    // The balls are compared place by place, so a different number or a changed order also leads
    // to a new record.
    if (std::ranges::equal(PlayerInfoMgr::data()->lstBall, m_lstBallInScene, isSaved)) return;

    std::vector<BallData> saved(m_lstBallInScene.size());
    for (size_t i = 0; i < saved.size(); ++i) {
        saved[i].UpdatePos(m_lstBallInScene[i]->level(), m_lstBallInScene[i]->node());
    }
    PlayerInfoMgr::data()->SaveBallInScene(std::move(saved));
}

// Erases first, so that SaveData does not read a ball that has left play. For a tool the erase
// finds nothing, since Drop keeps tools out of the list.
void BallMgr::RecycleBall(BallBase& ball) {
    std::erase(m_lstBallInScene, &ball);
    AutumnPoolMgr::S()->Recycle(ball.node());
    SaveData();
}

// Each call restarts the wait: after calls at 0 and 0.06 seconds, merges are back at 0.16 and not
// at 0.1.
void BallMgr::SuspendMerges() {
    EnableAllCheck(false);
    // The timer is the arena's and not the upgraded ball's, which may be gone before it is due.
    Timer::Cancel(delayTimer);
    delayTimer = Timer::S()->Post2Scale({this, [this](int) { EnableAllCheck(true); }}, kMergeInterval);
}

// Takes the level as given, without comparing it with the present one, so the caller must pass
// only a rise.
void BallMgr::UpdateMaxLevel(int level) {
    m_CurMaxLv = level;
    PlayerInfoMgr::data()->SetMaxLevel(level);
    RewardMgr::S()->ShowLevelUpReward(level);
    if (level == TDBallInfoTable::count()) CountTopBall();
}

void BallMgr::OnBallMerge(const BallBase& ball) {
    if (GameplayMgr::S()->usertype() == UserType::InOrganic) RewardDiamonds(ball);
    if (const TDBallInfo* row = TDBallInfoTable::GetData(ball.level())) {
        PlayerInfoMgr::data()->SetScoreCount(row->scoreCount);
    }

    // Drop sets the count to zero, so it covers one drop's chain. The first merge plays MergeSou_1
    // without a combo, the third plays MergeSou_3 with combo 3, and the eighth plays MergeSou_5
    // without a combo.
    ++m_MergeCount;
    AudioMgr::S()->PlaySoundShoot(fmt::format("MergeSou_{}", std::min(m_MergeCount, kMergeSoundCount)));
    if (m_MergeCount >= kShortestCombo && m_MergeCount <= kLongestCombo) {
        EffectControl::S()->PlayComboEffect(m_MergeCount);
        RewardMgr::S()->ShowContinuousMergeReward(m_MergeCount);
    }
}

void BallMgr::Bind(Fields& fields) {
    fields("m_GuideLine", m_GuideLine)("m_GuideLine_Withe", m_GuideLine_Withe)("m_GuideLine_Color", m_GuideLine_Color);
    fields("m_GuideHand", m_GuideHand)("m_GuideHoriLine", m_GuideHoriLine);
    fields("m_BallParent", m_BallParent)("StartPos", StartPos)("m_Inside", m_Inside);
    fields("m_XMax", m_XMax)("m_XMin", m_XMin)("ballCd", ballCd);
}

void BallMgr::OnUpdate() {
    // Runs down until it first falls below zero and then rests there. At 60 frames a second, 0.1
    // seconds lasts about six frames.
    if (m_ProtectTimer >= 0) m_ProtectTimer -= Time::deltaTime();
    if (DeveloperKeys::WasPressed(Key::V)) CountTopBall();
}

// The balls have rolled on since the last drop or merge. The arena hears of a pause or quit before the saver does.
void BallMgr::OnApplicationPause(bool paused) {
    if (paused) SaveData();
}

void BallMgr::OnApplicationQuit() {
    SaveData();
}

void BallMgr::InitGameScene() {
    const GameData& data = *PlayerInfoMgr::data();
    // Must come before LoadBall, which saves once the ball is in hand and would otherwise write an
    // empty list over the record.
    for (const BallData& saved : data.lstBall) RestoreBall(saved);
    // Drawn before the highest level is known, so that every start begins with an easy ball.
    LoadBall(GetCreateLv());
    // Keeps the level within the table, where GetCreateLv looks it up: with 11 rows, a saved 15
    // becomes 11 and a saved 0 becomes 1.
    m_CurMaxLv = std::max(1, std::min(data.maxLevel, TDBallInfoTable::count()));
}

void BallMgr::RestoreBall(const BallData& saved) {
    const std::optional<Vec3> position = ParseVector(saved.posVec);
    const bool isPossible =
        saved.level >= 1 && saved.level <= TDBallInfoTable::count() && position && m_Inside.Contains(position->xy());
    // A pool without a ball to give ends in the same warning as an impossible record, and the
    // other balls are still restored.
    BallBase* ball = isPossible ? TakeFromPool(AutumnPoolMgr::kBallPool, *position) : nullptr;
    if (!ball) return Log::w("Skipped a saved ball of level {0} at \"{1}\".", saved.level, saved.posVec);

    // Only the turn about z matters in the plane. A rotation that cannot be read counts as zero
    // and does not cost the ball.
    ball->node().SetRotation(ParseVector(saved.rotVec).value_or(Vec3()).z);
    ball->Appear(saved.level, BallBase::BallStateType::Droped);
    m_lstBallInScene.emplace_back(ball);
}

// Null means that the pool gave no ball: RestoreBall then skips the entry, and PutInHand reports
// failure so that its callers try again later.
BallBase* BallMgr::TakeFromPool(std::string_view pool, Vec3 position) {
    Node* ball = AutumnPoolMgr::S()->Allocate(pool);
    if (!ball) return nullptr;
    ball->SetParent(m_BallParent);
    CustomExtensions::ResetTrs(*ball);
    ball->SetPosition(position);
    return ball->GetComponent<BallBase>();
}

// Reaches the balls in the list, and so not the one in hand.
void BallMgr::EnableAllCheck(bool enable) {
    for (BallBase* ball : m_lstBallInScene) ball->SetCanCheckFlag(enable);
}

void BallMgr::EnableAllCheckCol(bool enable) {
    for (BallBase* ball : m_lstBallInScene) ball->SetCanCheck(enable);
}

void BallMgr::RewardDiamonds(const BallBase& ball) {
    GameData& data = *PlayerInfoMgr::data();
    EffectControl::S()->PlayFlyEffect(RewardType::Diamond, ball.node().position(), nullptr, true);
    data.SetDiamondCount(Define::DiamondReward_Merge);
    MyCustomEventMgr::S()->VendriEvt_GetReward("Diamond", Define::DiamondReward_Merge, data.DiamondCount, "Merge");
}

void BallMgr::RecycleAnyBall(AnyBall& ball) {
    RecycleBall(ball);
}

void BallMgr::RecycleSuckBall(SuckBall& ball) {
    RecycleBall(ball);
}

}  // namespace Tallowin::Game
