#pragma once

#include <stdexcept>

#include "core/util/random_helper.h"
#include "game/prelude.h"

namespace Tallowin::Game::CustomRandomHelper {

/// One of `min`, `min + step` and so on, `max` included when a step lands on it. For ints and floats.
template <class Number>
Number Range(Number min, Number max, Number step) {
    if (step == 0) throw std::invalid_argument("A random range needs a step other than 0");
    return min + step * static_cast<Number>(RandomHelper::Range(0, static_cast<int>((max - min) / step) + 1));
}

}  // namespace Tallowin::Game::CustomRandomHelper
