/*
 * Counts updates and, once more than the interval has passed, divides the count by the real time
 * elapsed.
 */
#include "game/boot_and_arena/visuals/show_fps.h"

#include "engine/scene/fields.h"
#include "engine/scene/time.h"

namespace Tallowin::Game {

void ShowFps::Bind(Fields& fields) {
    fields("f_UpdateInterval", f_UpdateInterval);
}

void ShowFps::OnStart() {
    f_LastInterval = Time::realtimeSinceStartup();
}

void ShowFps::OnUpdate() {
    ++i_Frames;
    const double now = Time::realtimeSinceStartup();
    if (now <= f_LastInterval + f_UpdateInterval) return;
    // 31 frames in 0.5 seconds give 62. The exchange also zeroes the count for the next interval.
    f_Fps = static_cast<float>(std::exchange(i_Frames, 0) / (now - f_LastInterval));
    f_LastInterval = now;
}

}  // namespace Tallowin::Game
