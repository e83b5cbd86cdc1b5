#pragma once

#include <span>

#include "engine/base/math.h"
#include "game/prelude.h"

namespace Tallowin::Game::ColorGradientHelper {

/// The colour at `precent`, from 0 to 1, along evenly spaced colours. White when there are none.
inline Color CalcualteColor(std::span<const Color> colors, float precent) {
    if (colors.empty()) return {};
    const float place = (precent > 0 ? Clamp01(precent) : 0) * static_cast<float>(colors.size() - 1);
    const auto index = static_cast<size_t>(place);
    if (index + 1 >= colors.size()) return colors.back();
    return Lerp(colors[index], colors[index + 1], place - static_cast<float>(index));
}

}  // namespace Tallowin::Game::ColorGradientHelper
