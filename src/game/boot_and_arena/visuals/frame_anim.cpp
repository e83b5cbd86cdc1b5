#include "game/boot_and_arena/visuals/frame_anim.h"

#include <algorithm>

#include "engine/scene/fields.h"
#include "engine/scene/time.h"

namespace Tallowin::Game {

void FrameAnim::Play(bool reverse) {
    m_Reverse = reverse;
    m_StartPlay = true;
}

void FrameAnim::ResetAndStop() {
    m_FrameIndex = 0;
    m_StartPlay = false;
    if (!m_Sprites.empty()) Show(m_Sprites.front());
}

void FrameAnim::Bind(Fields& fields) {
    fields("mSprites", m_Sprites)("mFrameRate", m_FrameRate)("mAutoPlay", m_AutoPlay);
    fields("mLoop", m_Loop)("mReverse", m_Reverse);
}

void FrameAnim::OnStart() {
    if (m_AutoPlay) m_StartPlay = true;
}

void FrameAnim::OnUpdate() {
    if (!m_StartPlay || m_Sprites.empty()) return;
    if (m_Timer <= 1 / m_FrameRate) {
        m_Timer += Time::deltaTime();
        return;
    }

    m_Timer = 0;
    const int count = static_cast<int>(m_Sprites.size());
    const int next = m_FrameIndex + (m_Reverse ? -1 : 1);
    m_FrameIndex = m_Loop ? (next + count) % count : std::clamp(next, -1, count);
    if (m_FrameIndex >= 0 && m_FrameIndex < count) return Show(m_Sprites[m_FrameIndex]);
    m_StartPlay = false;
    cbOnSinglePlayFinished(m_Reverse);
}

}  // namespace Tallowin::Game
