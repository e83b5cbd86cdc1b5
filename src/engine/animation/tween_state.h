#pragma once

#include <vector>

#include "engine/animation/tween.h"

namespace Engine {

/// What a `Tween` handle refers to. One list owns them all, the parts of sequences too, and frees those that have
/// ended only between steps, so that a callback may kill any tween, its own included.
class TweenState final : public Object {
public:
    static TweenState& Create(const Object& target, float duration, Easing easing, Callback<void(float)> apply);
    static void StepAll();
    static void KillAllOf(const Object& target);
    static void DestroyAll();

private:
    friend class Sequence;
    friend class Tween;

    struct Part {
        float at = 0;
        Ref<TweenState> tween;
    };

    /// Shows the tween as it is `time` seconds after it was made. Time only goes forward, up to a `Rewind`.
    void Seek(double time);
    void Show(double timeInLoop, bool isBackward);
    void RewindParts();
    void Finish();
    void Kill();
    bool KillIfOrphaned();
    /// With its delay and loops; an endless tween counts as one pass.
    float totalDuration() const;

    ObjectId m_Target;
    ObjectId m_Owner;
    Callback<void(float)> m_Apply;
    Action m_OnUpdate;
    Action m_OnComplete;
    Easing m_Easing;
    float m_Duration = 0;
    float m_Delay = 0;
    int m_Loops = 1;
    LoopType m_LoopType = LoopType::Restart;
    bool m_UsesUnscaledTime = false;

    /// In order of their start.
    std::vector<Part> m_Parts;
    float m_LastAppendedAt = 0;
    bool m_IsPart = false;

    double m_Elapsed = 0;
    int64_t m_Loop = 0;
    bool m_HasStarted = false;
    bool m_IsFinished = false;
    bool m_IsKilled = false;
};

}  // namespace Engine
