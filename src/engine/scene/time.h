#pragma once

#include <cstdint>

namespace Engine {

/// The frame clock, in seconds. All but `realtimeSinceStartup` stand still during a frame.
class Time {
public:
    /// The longest step that game time takes, so that a stall does not throw things across the arena.
    static constexpr float kMaxDeltaTime = 0.1f;
    /// A moment this close counts as reached, so that rounding never makes six sixtieths fall short of 0.1 s.
    static constexpr double kTolerance = 1e-4;

    /// Game time: real time multiplied by `timeScale`.
    static double time() { return s_Time; }
    static float deltaTime() { return s_DeltaTime; }
    static double unscaledTime() { return s_UnscaledTime; }
    static float unscaledDeltaTime() { return s_UnscaledDeltaTime; }
    static double realtimeSinceStartup();
    static int64_t frameCount() { return s_FrameCount; }

    static float timeScale() { return s_TimeScale; }
    static void SetTimeScale(float scale) { s_TimeScale = scale > 0 ? scale : 0; }

private:
    friend class Runtime;

    static void Start();
    static void BeginFrame();

    static inline double s_StartedAt = 0;
    static inline double s_Time = 0;
    static inline double s_UnscaledTime = 0;
    static inline float s_DeltaTime = 0;
    static inline float s_UnscaledDeltaTime = 0;
    static inline float s_TimeScale = 1;
    static inline int64_t s_FrameCount = 0;
};

}  // namespace Engine
