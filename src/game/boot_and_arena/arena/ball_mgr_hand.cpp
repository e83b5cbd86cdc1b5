// The ball in hand: where it comes from, how it is aimed and how it is let go.

#include <algorithm>

#include "core/scene/transform_extensions.h"
#include "core/time/timer.h"
#include "core/util/random_helper.h"
#include "engine/animation/tweens.h"
#include "engine/input/gestures.h"
#include "engine/physics/collider_2d.h"
#include "game/boot_and_arena/arena/ball_info_table.h"
#include "game/boot_and_arena/arena/ball_mgr.h"
#include "game/boot_and_arena/arena/tool_balls.h"
#include "game/boot_and_arena/pools/autumn_pool_mgr.h"
#include "game/economy/rewards/reward_mgr.h"

namespace Tallowin::Game {
namespace {

/// The pixels that take the ball from the middle to either end.
constexpr float kFullDrag = 350;

constexpr float kHintFromX = 2.7f;
constexpr float kHintToX = -1.58f;
constexpr float kHintSeconds = 1.5f;

}  // namespace

void BallMgr::LoadAnyBall() {
    LoadTool(AutumnPoolMgr::kAnyBallPool);
}

void BallMgr::LoadSuckBall() {
    LoadTool(AutumnPoolMgr::kSuckBallPool);
}

bool BallMgr::CanShowAnyBall() const {
    return !m_CurBallInHand || m_CurBallInHand->ballType() != BallType::Any;
}

BallBase* BallMgr::ballInHand() const {
    return m_CurBallInHand;
}

float BallMgr::DragToReach(float worldX) const {
    const float x = m_BallParent->InverseTransformPoint({worldX, 0}).x;
    return kFullDrag * (x > 0 ? x / m_XMax : -x / m_XMin);
}

int BallMgr::GetCreateLv() const {
    const TDBallInfo* row = TDBallInfoTable::GetData(m_CurMaxLv);
    // The upper bound is exclusive, hence the + 1: a loadMaxNum of 4 draws from 1 to 4. Without a
    // row the level is 1.
    return RandomHelper::Range(1, (row ? row->loadMaxNum : 1) + 1);
}

void BallMgr::LoadBall(int level) {
    // The retry draws a new level and does not keep this one.
    if (!PutInHand(AutumnPoolMgr::kBallPool, level)) LoadBallLater(ballCd);
}

void BallMgr::LoadBallLater(float delay) {
    const auto load = [this](int) {
        // A tool may have come into the hand during the wait, and a numbered ball must not replace
        // it.
        if (!m_CurBallInHand) LoadBall(GetCreateLv());
    };
    // One timer serves all spawns, so a later request replaces the one still pending.
    Timer::Cancel(createTimer);
    createTimer = Timer::S()->Post2Scale({this, load}, delay);
}

// The retry is not kept in createTimer, so a pause or a newly scheduled ball does not cancel it.
void BallMgr::LoadTool(std::string_view pool) {
    if (PutInHand(pool, 1)) return;
    // The player has paid for it, so it comes as soon as there is one.
    Timer::S()->Post2Scale({this, [this, pool](int) { LoadTool(pool); }}, ballCd);
}

bool BallMgr::PutInHand(std::string_view pool, int level) {
    BallBase* ball = TakeFromPool(pool, StartPos->position());
    if (!ball) return false;
    // Cleared only once the new ball is certain, so a failure leaves the old one in hand. It must
    // also precede Appear, whose callback fills the hand at once; afterwards it would recycle the
    // new ball.
    ClearHand();
    ball->Appear(level, BallBase::BallStateType::WaitDrop, [this, ball] { m_CurBallInHand = ball; });
    ShowGuideLine(true);
    if (ball->ballType() != BallType::Suck) UpdateGuideLine(ball->ballType() == BallType::Normal);
    SaveData();
    return true;
}

void BallMgr::ClearHand() {
    BallBase* ball = std::exchange(m_CurBallInHand, nullptr);
    // A magnet at work is left alone here, since StopSuck still needs it and sends it back itself.
    if (ball && ball != m_Magnet) ball->Recycle();
    ShowGuideLine(false);
}

bool BallMgr::canAim() const {
    return m_CurBallInHand && !m_IsGamePause && !isGameOver && !m_IsSucking && !clickbutton;
}

void BallMgr::OnTouchDown(const Gesture& gesture) {
    if (m_ProtectTimer > 0) return;
    HideHint();
    // Noted even with an empty hand, since a ball may come before the finger lifts.
    clickbutton = gesture.IsOverUIElement();
    if (canAim()) Aim(gesture.position.x - gesture.startPosition.x);
}

void BallMgr::OnTouchUp(const Gesture&) {
    // canAim still holds what OnTouchDown last noted about the UI, so lifting a finger from a
    // button drops nothing.
    if (m_ProtectTimer > 0 || !canAim()) return;
    ShowGuideLine(false);
    if (auto* magnet = dynamic_cast<SuckBall*>(m_CurBallInHand.Get())) return StartSuck(*magnet);
    Drop();
}

// The place follows from the whole drag, not from where the ball is now. With ends at -2.5 and
// 2.5, 175 pixels give 1.25, -175 give -1.25, and 700 stop at 2.5.
void BallMgr::Aim(float drag) {
    Node& ball = m_CurBallInHand->node();
    const float share = std::clamp(drag / kFullDrag, -1.0f, 1.0f);
    CustomExtensions::SetLocalX(ball, share > 0 ? share * m_XMax : -share * m_XMin);

    // The range just fits the smallest ball between the walls. A larger one stops where it touches them.
    const float radius = m_CurBallInHand->circleCollider2D().radius();
    const float x = std::clamp(ball.position().x, m_Inside.min().x + radius, m_Inside.max().x - radius);
    CustomExtensions::SetX(ball, x);
    CustomExtensions::SetX(*m_GuideLine, x);
}

void BallMgr::Drop() {
    BallBase& ball = *std::exchange(m_CurBallInHand, nullptr);
    // Reset before the ball is let go, so that the merges it causes count from one.
    m_MergeCount = 0;
    ball.AllowDrop();
    ++m_DropCount;
    RewardMgr::S()->ShowRandomReward();
    // Tools stay out of the list, and so out of the save record and the magnet's pairs.
    if (ball.ballType() == BallType::Normal) m_lstBallInScene.emplace_back(ball);
    SaveData();
    LoadBallLater(ballCd);
}

void BallMgr::StartHint() {
    Tweens::Kill(*m_GuideHand);
    CustomExtensions::SetLocalX(*m_GuideHand, kHintFromX);
    Tweens::LocalMoveX(*m_GuideHand, kHintToX, kHintSeconds)
        .SetEase(Ease::InSine)
        .SetLoops(Tween::kForever, LoopType::Yoyo);
}

void BallMgr::HideHint() {
    // Each accepted touch comes through here, but only the first has a hint to end.
    if (!m_GuideHand->activeSelf()) return;
    Tweens::Kill(*m_GuideHand);
    m_GuideHand->SetActive(false);
    m_GuideHoriLine->SetActive(false);
}

void BallMgr::ShowGuideLine(bool show) {
    m_GuideLine->SetActive(show);
    if (show) CustomExtensions::SetLocalX(*m_GuideLine, 0);
}

void BallMgr::UpdateGuideLine(bool white) {
    m_GuideLine_Withe->SetActive(white);
    m_GuideLine_Color->SetActive(!white);
}

}  // namespace Tallowin::Game
