#pragma once

#include "engine/animation/ease.h"
#include "engine/base/callback.h"
#include "engine/base/ref.h"

namespace Engine {

class TweenState;

enum class LoopType { Restart, Yoyo };

/// A handle on a running tween; `Tweens` makes them. It is cheap to copy, and dropping it does not stop the tween.
///
/// A tween plays from the next animation step, in game time, and ends when it completes, is killed, or its target or
/// owner is destroyed. Switching a node off does not stop it. From then on every handle is empty, and calls on an
/// empty handle do nothing. The setters are for the frame in which the tween is made.
class Tween {
public:
    static constexpr int kForever = -1;

    Tween() = default;
    explicit Tween(TweenState& state);

    /// True until the tween ends; already false in its completion callback.
    explicit operator bool() const { return m_State.Get() != nullptr; }

    Tween SetEase(Ease ease, float amplitude = Easing::kDefaultAmplitude, float period = 0) const;
    /// Waited once, before the first loop. The start value is taken when the wait is over.
    Tween SetDelay(float seconds) const;
    /// `count` is the number of passes in all; each way of a yoyo is one.
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    Tween SetUnscaledTime() const;
    /// Ties the tween to a second object beside its target, such as a pooled object's `Lifetime`.
    Tween SetOwner(const Object& owner) const;
    /// Runs after each step that changed the value.
    Tween OnUpdate(Action callback) const;
    Tween OnComplete(Action callback) const;

    /// Stops the tween where it stands, without its completion callback.
    void Kill() const;
    /// Jumps to the end and runs the completion callback. An endless tween is just killed.
    void Complete() const;

protected:
    TweenState* state() const { return m_State; }

private:
    friend class Sequence;

    Ref<TweenState> m_State;
};

/// Tweens laid out on one time line. A tween is set up first and then added; from then on the sequence drives it.
/// A sequence itself is always linear and loops by restarting. It goes on without a part that was killed.
class Sequence : public Tween {
public:
    using Tween::Tween;

    /// After everything added so far.
    Sequence Append(Tween tween) const;
    /// Together with the part appended last.
    Sequence Join(Tween tween) const;
    Sequence Insert(float at, Tween tween) const;
    Sequence AppendInterval(float seconds) const;
    Sequence AppendCallback(Action callback) const;
};

}  // namespace Engine
