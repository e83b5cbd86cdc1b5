#pragma once

#include <array>
#include <string_view>

#include "engine/animation/tween.h"
#include "engine/base/math.h"
#include "engine/physics/contact.h"
#include "engine/scene/component.h"
#include "game/boot_and_arena/pools/my_pool.h"
#include "game/prelude.h"

namespace Engine {
class Animator;
class CircleCollider2D;
class Rigidbody2D;
class Skeleton;
}  // namespace Engine

namespace Tallowin::Game {

enum class BallType { Normal, Any, Suck, Data };

constexpr std::array<std::string_view, 4> EnumNames(BallType) {
    return {"Normal", "Any", "Suck", "Data"};
}

/// A numbered ball, and the base of the tool balls. When two of one level touch, the upper one slides into the lower
/// one, the holder, which then rises a level.
///
/// Balls are pooled. Whatever one has started ends when it goes back, so its next round begins clean.
class BallBase : public Component, public ContactListener, public IPoolable {
public:
    static constexpr std::string_view kTag = "Ball";

    /// A ball is `WaitDrop` until it has met another. Only then can it end the game.
    enum class BallStateType { WaitDrop, Droped };

    /// Starts the ball's round: held in hand, which `onFinish` hears at once, or lying in the arena.
    virtual void Appear(int level, BallStateType type, Action onFinish = nullptr);
    /// Raises a holder by one level. At the highest level it vanishes instead.
    virtual void Upgrade();
    /// Takes the ball out of play.
    virtual void Recycle();

    /// Lets go of the hand ball. It turns solid a moment later.
    void AllowDrop();
    void EnableCollider(bool enable);
    /// Glides to `target` through whatever lies between, and is solid again when it gets there.
    void SlideTo(BallBase& target, float seconds, Action onArrival = nullptr);

    /// Shows that the magnet has picked this ball: a glow, and a chain of lightning to the magnet.
    void PlaySuckWaitEffect(const Node& magnet);
    void RecycleSuckWaitEffect();
    void RecycleSuckWaitLineEffect();

    BallType ballType() const { return m_BallType; }
    BallStateType stateType() const { return m_StateType; }
    /// 0 for a tool.
    int level() const { return m_Level; }
    bool isUnderMerge() const { return m_IsUnderMerge; }
    CircleCollider2D& circleCollider2D() const { return *m_Collider; }
    Rigidbody2D& rigidbody2D() const { return *m_Rigidbody; }
    /// A reference that turns null when the ball goes back to its pool.
    Ref<BallBase> whileInPlay() { return {this, m_Round}; }

    /// A merge starts only while both are on: the first is off in a pause, the second right after any upgrade.
    void SetCanCheck(bool can) { canCheck = can; }
    void SetCanCheckFlag(bool can) { canCheckFlag = can; }

    void Bind(Fields& fields) override;
    void OnContact(const Contact& contact) override;
    void OnDespawn() override;

protected:
    /// What follows from the new level: the size, the look, the effects and the score.
    virtual void Merge();
    void EnterState(BallStateType type, const Action& onFinish);
    /// Makes `other` rise as if it had merged.
    static void Promote(BallBase& other);

private:
    void InitInfo(int level);
    void ChangeSkin(int level);
    void DoCollisionCheck(Node& other);
    static void DoMove(BallBase& holder, BallBase& mover);
    void EndSlide();
    void LeaveMerge();

    BallType m_BallType = BallType::Normal;
    Ref<CircleCollider2D> m_Collider;
    Ref<Rigidbody2D> m_Rigidbody;
    Ref<Skeleton> m_SkeletonAnim;
    /// Plays "Grow" at a merge.
    Ref<Animator> m_PopAnim;

    BallStateType m_StateType = BallStateType::WaitDrop;
    int m_Level = 0;
    bool canCheck = true;
    bool canCheckFlag = true;
    bool m_IsUnderMerge = false;
    bool isHolder = false;
    /// The other ball of the merge under way.
    Ref<BallBase> m_Partner;
    Tween m_Slide;
    Ref<Node> SuckWaitEffect;
    Ref<Node> SuckWaitLineEffect;
    /// Owns the timers and tweens of the ball's present stay in the arena.
    Lifetime m_Round;
};

}  // namespace Tallowin::Game
