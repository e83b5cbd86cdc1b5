/*
 * Owns the running tweens and moves them through time. `StepAll` advances those that stand alone,
 * and `Seek` turns the time into a pass and a place within it. `Show` then seeks the parts and
 * applies the eased share. Ended tweens stay in memory until the walk is over.
 */
#include "engine/animation/tween_state.h"

#include <algorithm>
#include <memory>

#include "engine/base/guard.h"
#include "engine/scene/time.h"

namespace Engine {
namespace {

using TweenList = std::vector<std::unique_ptr<TweenState>>;

TweenList s_Tweens;
TweenList s_Ended;

}  // namespace

TweenState& TweenState::Create(const Object& target, float duration, Easing easing, Callback<void(float)> apply) {
    TweenState& tween = *s_Tweens.emplace_back(std::make_unique<TweenState>());
    tween.m_Target = target.id();
    tween.m_Duration = duration > 0 ? duration : 0;
    tween.m_Easing = easing;
    tween.m_Apply = std::move(apply);
    return tween;
}

void TweenState::StepAll() {
    // Callbacks may add tweens, which can move the list's storage, hence the index. The count is
    // taken beforehand, so new tweens wait for the next step.
    for (size_t i = 0, count = s_Tweens.size(); i < count; ++i) {
        TweenState& tween = *s_Tweens[i];
        if (tween.m_IsPart) continue;
        tween.m_Elapsed += tween.m_UsesUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
        tween.Seek(tween.m_Elapsed);
    }

    // Freeing a callback runs destructors, which must find the list whole.
    for (auto& tween : s_Tweens) {
        if (tween->m_IsKilled) s_Ended.push_back(std::move(tween));
    }
    std::erase(s_Tweens, nullptr);
    s_Ended.clear();
}

void TweenState::KillAllOf(const Object& target) {
    const ObjectId id = target.id();
    for (const auto& tween : s_Tweens) {
        if (tween->m_Target == id || tween->m_Owner == id) tween->Kill();
    }
}

void TweenState::DestroyAll() {
    // The list is emptied before the tweens are destroyed, so destructors that come back here find
    // no half-destroyed entries.
    std::exchange(s_Tweens, {}).clear();
}

void TweenState::Seek(double time) {
    if (m_IsFinished || KillIfOrphaned()) return;
    time -= m_Delay;
    if (time < -Time::kTolerance) return;
    m_HasStarted = true;

    // With 3 passes of 2 s, 5 s is 1 s into pass 2, counted from 0. At 6 s the pass stays 2 and
    // shows its end, not the start of a fourth.
    const bool isOver = m_Loops > 0 && time >= double{m_Duration} * m_Loops - Time::kTolerance;
    const int64_t loop = isOver ? m_Loops - 1 : m_Duration > 0 ? static_cast<int64_t>(time / m_Duration) : 0;
    if (loop != m_Loop && !m_Parts.empty()) {
        // Brings the parts to the end of the old pass, so that they complete, before they are
        // rewound. This happens once, however many passes the step skipped.
        Show(m_Duration, false);
        RewindParts();
    }
    m_Loop = loop;
    Show(isOver ? m_Duration : time - static_cast<double>(loop) * m_Duration,
         m_LoopType == LoopType::Yoyo && loop % 2 == 1);

    // Any callback may end the tween or destroy its target, so this is checked again after each.
    if (!KillIfOrphaned()) Guarded(m_OnUpdate);
    if (isOver && !m_IsFinished && !KillIfOrphaned()) Finish();
}

void TweenState::Show(double timeInLoop, bool isBackward) {
    for (size_t i = 0; i < m_Parts.size() && !KillIfOrphaned(); ++i) {
        if (TweenState* part = m_Parts[i].tween) part->Seek(timeInLoop - m_Parts[i].at);
    }
    if (!m_Apply || KillIfOrphaned()) return;
    // Without a duration the tween goes straight to its end.
    const float share = m_Duration > 0 ? static_cast<float>(timeInLoop / m_Duration) : 1;
    if (!Guarded([&] { m_Apply(m_Easing(isBackward ? 1 - share : share)); })) Kill();
}

void TweenState::RewindParts() {
    // Last first, so that a property which several parts change ends up at the earliest one's start value.
    for (size_t i = m_Parts.size(); i-- > 0;) {
        TweenState* part = m_Parts[i].tween;
        // A part that has not started may not have taken its start value, and applying 0 would
        // make it do so too early.
        if (!part || !part->m_HasStarted || part->KillIfOrphaned()) continue;
        part->RewindParts();
        part->m_HasStarted = part->m_IsFinished = false;
        part->m_Loop = 0;
        Guarded([part] { part->m_Apply(0); });
    }
}

void TweenState::Finish() {
    m_IsFinished = true;
    // A finished part is not killed, because a looping sequence rewinds it and plays it again.
    if (!m_IsPart) Kill();
    Guarded(m_OnComplete);
}

void TweenState::Kill() {
    // Makes a second call harmless, as when `Complete` kills a tween that has just finished.
    if (std::exchange(m_IsKilled, true)) return;
    Retire();
    for (const Part& part : m_Parts) {
        if (part.tween) part.tween->Kill();
    }
}

bool TweenState::KillIfOrphaned() {
    if (!Exists(m_Target) || (m_Owner && !Exists(m_Owner))) Kill();
    return m_IsKilled;
}

float TweenState::totalDuration() const {
    return m_Delay + m_Duration * static_cast<float>(std::max(m_Loops, 1));
}

}  // namespace Engine
