#include "game/boot_and_arena/visuals/show_fps.h"

#include "engine/scene/fields.h"
#include "engine/scene/time.h"

namespace Tallowin::Game {

void ShowFps::Bind(Fields& fields) {
    fields("f_UpdateInterval", m_UpdateInterval);
}

void ShowFps::OnStart() {
    m_LastInterval = Time::realtimeSinceStartup();
}

void ShowFps::OnUpdate() {
    ++m_Frames;
    const double now = Time::realtimeSinceStartup();
    if (now <= m_LastInterval + m_UpdateInterval) return;
    m_Fps = static_cast<float>(std::exchange(m_Frames, 0) / (now - m_LastInterval));
    m_LastInterval = now;
}

}  // namespace Tallowin::Game
