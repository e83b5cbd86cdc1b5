/*
 * Takes a ball from its appearance through the drop and its merges until it is recycled. A solid
 * contact leads from OnContact to DoCollisionCheck, which looks for two balls of one level; DoMove
 * then slides the upper into the lower, recycles it and promotes the other. The flags and
 * m_Partner tie the two together meanwhile, and LeaveMerge undoes that on one side. Timers and
 * slides are started on m_Round, which OnDespawn ends.
 */
#include "game/boot_and_arena/arena/ball_base.h"

#include <fmt/core.h>

#include "core/device/device_extensions.h"
#include "core/scene/transform_extensions.h"
#include "core/time/timer.h"
#include "engine/animation/animator.h"
#include "engine/animation/line_renderer.h"
#include "engine/animation/skeleton.h"
#include "engine/animation/tweens.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/scene/fields.h"
#include "game/boot_and_arena/arena/ball_info_table.h"
#include "game/boot_and_arena/arena/ball_mgr.h"
#include "game/boot_and_arena/effects/effect_control.h"
#include "game/boot_and_arena/save/player_info_mgr.h"
#include "game/boot_and_arena/util/util_tools.h"
#include "platform/preferences.h"
#include "resources/pools/game_object_pool_mgr.h"

namespace Tallowin::Game {
namespace {

constexpr std::string_view kRecycleWallTag = "RecycleWall";
constexpr int kLevelOf2048 = 11;
constexpr int kBuzzMilliseconds = 40;

// Seconds.
constexpr float kSolidDelay = 0.12f;
constexpr float kMergeSlideTime = 0.1f;
constexpr float kSpinDelay = 0.3f;

Node* AttachEffect(std::string_view pool, Node& ball) {
    Node* effect = GameObjectPoolMgr::S()->Allocate(pool);
    if (effect) {
        effect->SetParent(&ball);
        CustomExtensions::ResetTrs(*effect);
    }
    return effect;
}

void RecycleEffect(Ref<Node>& effect) {
    // The reference is emptied before the effect goes back, so a second call does nothing.
    if (effect) GameObjectPoolMgr::S()->Recycle(std::exchange(effect, nullptr));
}

void RecordMerge(int level) {
    if (level == kLevelOf2048) PlayerInfoMgr::data()->AddMerge2048Count();
    const std::string key = fmt::format("ball_merge_{}", level);
    // Written at the first merge to a level only, for instance as ball_merge_5; later ones leave
    // it alone.
    if (!Platform::Preferences::HasKey(key)) Platform::Preferences::SetInt(key, 1);
}

}  // namespace

void BallBase::Appear(int level, BallStateType type, Action onFinish) {
    // A ball of another type is left untouched, and onFinish is not called.
    if (m_BallType != BallType::Normal) return;
    InitInfo(level);
    ChangeSkin(level);
    // Must come last: InitInfo may end a slide, which makes the body dynamic and solid, and a held
    // ball needs the opposite.
    EnterState(type, onFinish);
}

void BallBase::Upgrade() {
    BallMgr& arena = *BallMgr::S();
    // Runs even when the ball turns out not to be a holder and nothing else happens.
    arena.SuspendMerges();
    if (!isHolder) return;
    if (m_Level >= TDBallInfoTable::count()) return Recycle();

    ++m_Level;
    if (arena.curMaxLv() < m_Level) arena.UpdateMaxLevel(m_Level);
    Merge();
}

void BallBase::Recycle() {
    BallMgr::S()->RecycleBall(*this);
}

void BallBase::AllowDrop() {
    m_Rigidbody->SetBodyType(BodyType::Dynamic);
    canCheck = true;
    // A ball that was held is still a trigger here, so it starts to fall without being solid and
    // becomes so 0.12 seconds later.
    Timer::S()->Post2Scale({&m_Round, [this](int) { EnableCollider(true); }}, kSolidDelay);
}

void BallBase::EnableCollider(bool enable) {
    m_Collider->SetIsTrigger(!enable);
}

void BallBase::SlideTo(BallBase& target, float seconds, Action onArrival) {
    m_Slide.Kill();
    // Kinematic and not solid, so that physics neither pulls the ball off its path nor lets it
    // push others.
    m_Rigidbody->SetBodyType(BodyType::Kinematic);
    EnableCollider(false);

    // The target may be rolling or falling, so the goal follows it.
    const Vec3 start = node().position();
    // The start stays fixed while the goal moves: halfway from 0 to a goal that has gone from 10
    // to 12, the ball is at 6. Once the target is out of play, the last goal stands.
    auto glide = [this, start, goal = start, followed = target.whileInPlay()](float t) mutable {
        if (followed) goal = followed->node().position();
        node().SetPosition(Lerp(start, goal, t));
    };
    m_Slide = Tweens::Progress(m_Round, seconds, glide).OnComplete([this, onArrival] {
        // The body is restored before onArrival, which may recycle this ball, as the one from
        // DoMove does.
        EndSlide();
        onArrival();
    });
}

void BallBase::PlaySuckWaitEffect(const Node& magnet) {
    SuckWaitEffect = AttachEffect(fmt::format("VFX_LightingBall_{}", m_Level), node());
    SuckWaitLineEffect = AttachEffect(fmt::format("VFX_magnetLightiingChains_{}", m_Level), node());
    if (auto* chain = SuckWaitLineEffect ? SuckWaitLineEffect->GetComponent<LineRenderer>() : nullptr) {
        // Both ends are set once, and the chain is not updated here if the ball or the magnet
        // moves later.
        chain->SetPosition(0, node().position());
        chain->SetPosition(1, magnet.position());
    }
}

void BallBase::RecycleSuckWaitEffect() {
    RecycleEffect(SuckWaitEffect);
}

void BallBase::RecycleSuckWaitLineEffect() {
    RecycleEffect(SuckWaitLineEffect);
}

void BallBase::Bind(Fields& fields) {
    fields("ballType", m_BallType)("m_Collider", m_Collider)("m_Rigidbody", m_Rigidbody);
    fields("m_SkeletonAnim", m_SkeletonAnim)("m_PopAnim", m_PopAnim);
}

void BallBase::OnContact(const Contact& contact) {
    if (!contact.isTrigger) DoCollisionCheck(contact.other.node());
}

void BallBase::OnDespawn() {
    // The partner is released first, since LeaveMerge forgets it. If it was the one sliding, its
    // slide ends and it can merge again.
    if (m_Partner) m_Partner->LeaveMerge();
    LeaveMerge();
    m_Round.End();
    RecycleSuckWaitEffect();
    RecycleSuckWaitLineEffect();
    if (m_SkeletonAnim) m_SkeletonAnim->Rebind();
    canCheckFlag = true;
}

void BallBase::Merge() {
    // Also clears the merge flags through LeaveMerge, so the upgraded ball is free for its next
    // merge.
    InitInfo(m_Level);
    ChangeSkin(m_Level);
    RecordMerge(m_Level);

    if (m_PopAnim) m_PopAnim->Play("Grow");
    const auto spin = [this](int) { UtilTools::PlaySpineAnim(*m_SkeletonAnim, "rotate", false); };
    Timer::S()->Post2Scale({&m_Round, spin}, kSpinDelay);
    CustomExtensions::DoBuzz(kBuzzMilliseconds);
    EffectControl::S()->PlayMergeEffect(node().position(), m_Level);

    BallMgr::S()->SaveData();
    BallMgr::S()->OnBallMerge(*this);
}

void BallBase::EnterState(BallStateType type, const Action& onFinish) {
    const bool isHeld = type == BallStateType::WaitDrop;
    m_StateType = type;
    m_Rigidbody->SetBodyType(isHeld ? BodyType::Kinematic : BodyType::Dynamic);
    EnableCollider(!isHeld);
    // Only a held ball reports back; for the other states onFinish is not called.
    if (isHeld) onFinish();
}

void BallBase::Promote(BallBase& other) {
    // Set again because the recycled mover's OnDespawn clears them on its partner, and Upgrade
    // stops without isHolder.
    other.m_IsUnderMerge = true;
    other.isHolder = true;
    other.Upgrade();
}

void BallBase::InitInfo(int level) {
    m_Level = level;
    // A level without a row keeps the radius and mass that the ball had.
    if (const TDBallInfo* conf = TDBallInfoTable::GetData(level)) {
        m_Collider->SetRadius(conf->radius);
        m_Rigidbody->SetMass(conf->mass);
    }
    canCheck = true;
    LeaveMerge();
}

void BallBase::ChangeSkin(int level) {
    if (level >= 1 && level <= TDBallInfoTable::count()) m_SkeletonAnim->SetSkin(fmt::format("ball_{}", level));
}

// This runs for every touching pair in every physics step, so the cheap tests come first.
void BallBase::DoCollisionCheck(Node& other) {
    // Before the other tests, so that the wall also takes balls that may not merge at the moment.
    if (other.tag() == kRecycleWallTag) return Recycle();
    if (!canCheck || !canCheckFlag || m_IsUnderMerge || other.tag() != kTag) return;
    BallBase* ball = other.GetComponent<BallBase>();
    if (!ball || ball->m_IsUnderMerge) return;

    // Touching a ball of any level counts as having dropped, provided neither is in a merge.
    m_StateType = BallStateType::Droped;
    if (ball->m_Level != m_Level || m_Level >= TDBallInfoTable::count()) return;
    // The lower ball stays and the upper one slides to it: with this at y = 2 and the other at 5,
    // the other moves. At equal height this one stays.
    if (other.position().y >= node().position().y) return DoMove(*this, *ball);
    DoMove(*ball, *this);
}

void BallBase::DoMove(BallBase& holder, BallBase& mover) {
    // Marks both at once, so that neither the same contact seen from the other side nor a third
    // ball starts another merge.
    holder.m_IsUnderMerge = mover.m_IsUnderMerge = true;
    holder.m_Partner = &mover;
    mover.m_Partner = &holder;
    // Should either leave play on the way, the slide is called off.
    mover.SlideTo(holder, kMergeSlideTime, [&holder, &mover] {
        mover.Recycle();
        Promote(holder);
    });
}

void BallBase::EndSlide() {
    m_Slide.Kill();
    m_Rigidbody->SetBodyType(BodyType::Dynamic);
    EnableCollider(true);
}

void BallBase::LeaveMerge() {
    // Only a ball that slides has its body reset; a holder keeps the state it is in.
    if (m_Slide) EndSlide();
    m_IsUnderMerge = false;
    isHolder = false;
    m_Partner = nullptr;
}

}  // namespace Tallowin::Game
