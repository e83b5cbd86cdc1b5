#pragma once

#include <cstdint>

namespace Dorvi {

/// The one generator behind every random decision of the game. Each draw advances it once, even for an empty range,
/// which gives `min`. Main thread only.
class RandomHelper {
public:
    /// The whole state. It starts from the clock; assign it to repeat a sequence.
    static std::int32_t seed;

    /// The low 32 bits of the local clock's ticks.
    static std::int32_t SeedFromClock();

    /// `max` is excluded.
    static int Range(int min, int max);
    static std::int64_t Range(std::int64_t min, std::int64_t max);

    /// `max` is included.
    static float Range(float min, float max);

    /// One draw from `newSeed`, which leaves the shared sequence alone.
    static int Range(int min, int max, std::int32_t newSeed);
    static float Range(float min, float max, std::int32_t newSeed);

    /// The state that follows `inputSeed`.
    static std::int32_t CalSeed(std::int32_t inputSeed);
};

}  // namespace Dorvi
