/*
 * A linear congruential generator whose state is one public integer. A draw first replaces the
 * state through `Advance` and then maps it into the range, so the same seed and the same calls
 * give the same values. The overloads with a seed run on that same state and put the old one back
 * afterwards.
 */
#include "core/util/random_helper.h"

#include <utility>

#include "platform/time/clock.h"

namespace Dorvi {
namespace {

constexpr std::uint32_t kMultiplier = 214013;
constexpr std::uint32_t kIncrement = 2531011;

/// Scales the upper half of the state to [0, 1].
constexpr float precisionFactor = 1.0f / 65535;

std::int32_t Advance() {
    return RandomHelper::seed = RandomHelper::CalSeed(RandomHelper::seed);
}

template <class T>
T RangeFrom(std::int32_t newSeed, T min, T max) {
    const std::int32_t saved = std::exchange(RandomHelper::seed, newSeed);
    const T value = RandomHelper::Range(min, max);
    RandomHelper::seed = saved;
    return value;
}

}  // namespace

std::int32_t RandomHelper::seed = SeedFromClock();

std::int32_t RandomHelper::SeedFromClock() {
    return static_cast<std::int32_t>(Platform::Clock::Now().ticks());
}

int RandomHelper::Range(int min, int max) {
    return static_cast<int>(Range(std::int64_t{min}, std::int64_t{max}));
}

std::int64_t RandomHelper::Range(std::int64_t min, std::int64_t max) {
    const std::int32_t state = Advance();
    // Has to come before the remainder below, which would divide by 0 when both bounds are equal.
    if (max <= min) return min;
    // The shift copies the sign, so the exclusive or clears it.
    const auto mixed = static_cast<std::uint64_t>(state ^ (state >> 15));
    // The width is taken in unsigned arithmetic, since bounds far apart would overflow a signed
    // difference. For 5 to 8, a mixed value of 10 gives 10 % 3 = 1, hence 6.
    return min + static_cast<std::int64_t>(mixed % (static_cast<std::uint64_t>(max) - static_cast<std::uint64_t>(min)));
}

float RandomHelper::Range(float min, float max) {
    // Unsigned, so that the shift below brings in zeros and not copies of the sign.
    const auto state = static_cast<std::uint32_t>(Advance());
    // Written as a negation so that a NaN bound also ends here.
    if (!(min < max)) return min;
    return (max - min) * (static_cast<float>(state >> 16) * precisionFactor) + min;
}

int RandomHelper::Range(int min, int max, std::int32_t newSeed) {
    return RangeFrom(newSeed, min, max);
}

float RandomHelper::Range(float min, float max, std::int32_t newSeed) {
    return RangeFrom(newSeed, min, max);
}

std::int32_t RandomHelper::CalSeed(std::int32_t inputSeed) {
    // Unsigned arithmetic wraps at 32 bits, where signed overflow would be undefined. An input of
    // 0 gives 2531011.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(inputSeed) * kMultiplier + kIncrement);
}

}  // namespace Dorvi
