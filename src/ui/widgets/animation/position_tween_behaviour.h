#pragma once

#include "core/engine_names.h"
#include "engine/animation/ease.h"
#include "engine/animation/tween.h"
#include "engine/base/math.h"
#include "ui/widgets/animation/tween_behaviour.h"

namespace Dorvi {

/// Moves its node to a set position, in its parent's space or in the world.
class PositionTweenBehaviour final : public TweenBehaviour {
public:
    /// Replaces a move that is running. A delay of 0 means the one set in the template.
    void StartAnim(float delayTime) override;
    void StopAnim() override { m_Tweener.Kill(); }

    void Bind(Fields& fields) override;

protected:
    void OnCreate() override { Init(); }

private:
    void Init();

    float m_DelayTime = 0;
    bool m_IsLocalPosition = false;
    /// Takes where the node first stands for the start.
    bool m_AutoSyncStartPosition = false;
    /// Puts the node at the start before each move.
    bool m_AdjustStartPosition = false;
    Vec3 m_StartPos;
    Vec3 m_EndPosition;
    float m_Duration = 0;
    Ease m_EaseMode = Ease::Linear;
    /// The ease's amplitude and period; for local moves only.
    float m_V0 = 0;
    float m_V1 = 0;
    Tween m_Tweener;
    bool m_HasInit = false;
};

}  // namespace Dorvi
