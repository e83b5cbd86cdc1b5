/*
 * Tweens the node to a fixed end position, in local or world space. Init may record the start,
 * StartAnim stops the old tween and may put the node back there, and only then does the new tween
 * begin.
 */
#include "ui/widgets/animation/position_tween_behaviour.h"

#include <algorithm>
#include <utility>

#include "engine/animation/tweens.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"

namespace Dorvi {

// Runs once, from OnCreate or from an earlier StartAnim, so that the start is read before a tween
// has moved the node.
void PositionTweenBehaviour::Init() {
    if (std::exchange(m_HasInit, true) || !m_AutoSyncStartPosition) return;
    m_StartPos = m_IsLocalPosition ? node().localPosition() : node().position();
}

void PositionTweenBehaviour::StartAnim(float delayTime) {
    Init();
    StopAnim();
    if (m_IsLocalPosition) {
        if (m_AdjustStartPosition) node().SetLocalPosition(m_StartPos);
        m_Tweener = Tweens::LocalMove(node(), m_EndPosition, m_Duration).SetEase(m_EaseMode, m_V0, m_V1);
    } else {
        if (m_AdjustStartPosition) node().SetPosition(m_StartPos);
        m_Tweener = Tweens::Move(node(), m_EndPosition, m_Duration).SetEase(m_EaseMode);
    }
    // A positive argument wins; otherwise the bound delay counts, and a negative one becomes 0.
    m_Tweener.SetDelay(delayTime > 0 ? delayTime : std::max(m_DelayTime, 0.f));
}

void PositionTweenBehaviour::Bind(Fields& fields) {
    TweenBehaviour::Bind(fields);
    fields("m_DelayTime", m_DelayTime)("m_IsLocalPosition", m_IsLocalPosition);
    fields("m_AutoSyncStartPosition", m_AutoSyncStartPosition)("m_AdjustStartPosition", m_AdjustStartPosition);
    fields("m_StartPos", m_StartPos)("m_EndPosition", m_EndPosition)("m_Duration", m_Duration);
    fields("m_EaseMode", m_EaseMode)("m_V0", m_V0)("m_V1", m_V1);
}

}  // namespace Dorvi
