/*
 * Implements the handles through which tweens are set up, ended and laid out in sequences. Each
 * call works on the shared `TweenState`, and setters return a copy of the handle so that calls can
 * be chained. Sequence methods come down to `Insert`, apart from intervals, which only lengthen
 * the time line.
 */
#include "engine/animation/tween.h"

#include <algorithm>

#include "engine/animation/tween_state.h"

namespace Engine {

Tween::Tween(TweenState& state) : m_State(state) {}

Tween Tween::SetEase(Ease ease, float amplitude, float period) const {
    if (m_State) m_State->m_Easing = {ease, amplitude, period};
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    if (m_State) m_State->m_Delay = std::max(seconds, 0.0f);
    return *this;
}

Tween Tween::SetLoops(int count, LoopType type) const {
    if (m_State) {
        // Zero passes become one.
        m_State->m_Loops = count < 0 ? kForever : std::max(count, 1);
        m_State->m_LoopType = type;
    }
    return *this;
}

Tween Tween::SetUnscaledTime() const {
    if (m_State) m_State->m_UsesUnscaledTime = true;
    return *this;
}

Tween Tween::SetOwner(const Object& owner) const {
    if (m_State) m_State->m_Owner = owner.id();
    return *this;
}

Tween Tween::OnUpdate(Action callback) const {
    if (m_State) m_State->m_OnUpdate = std::move(callback);
    return *this;
}

Tween Tween::OnComplete(Action callback) const {
    if (m_State) m_State->m_OnComplete = std::move(callback);
    return *this;
}

void Tween::Kill() const {
    if (m_State) m_State->Kill();
}

void Tween::Complete() const {
    // Seeking to the end may empty `m_State`, so the state is kept in a pointer for the `Kill`
    // below.
    TweenState* tween = m_State;
    if (!tween) return;
    if (tween->m_Loops != kForever) tween->Seek(tween->totalDuration());
    tween->Kill();
}

Sequence Sequence::Append(Tween tween) const {
    // Set before `Join` lengthens the sequence. Appending 1 s and then 2 s places the second at 1;
    // joining 3 s also places it at 1, and the sequence then lasts 4 s.
    if (state()) state()->m_LastAppendedAt = state()->m_Duration;
    return Join(tween);
}

Sequence Sequence::Join(Tween tween) const {
    return state() ? Insert(state()->m_LastAppendedAt, tween) : *this;
}

Sequence Sequence::Insert(float at, Tween tween) const {
    TweenState* sequence = state();
    TweenState* part = tween.state();
    if (!sequence || !part || part == sequence || part->m_IsPart) return *this;
    part->m_IsPart = true;
    auto& parts = sequence->m_Parts;
    // Parts with the same start stay in the order in which they were added.
    parts.insert(std::ranges::upper_bound(parts, at, {}, &TweenState::Part::at), {at, part});
    // The part's length is read here once, so a delay or loops set on it later would not lengthen
    // the sequence.
    sequence->m_Duration = std::max(sequence->m_Duration, at + part->totalDuration());
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    if (TweenState* sequence = state()) {
        // A tween joined next starts together with the pause, not after it.
        sequence->m_LastAppendedAt = sequence->m_Duration;
        sequence->m_Duration += std::max(seconds, 0.0f);
    }
    return *this;
}

Sequence Sequence::AppendCallback(Action callback) const {
    if (!state()) return *this;
    // A tween of no length that completes as soon as it is reached.
    return Append(Tween(TweenState::Create(*state(), 0, {}, nullptr)).OnComplete(std::move(callback)));
}

}  // namespace Engine
