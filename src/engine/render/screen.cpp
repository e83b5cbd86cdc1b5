/*
 * Fits the game's fixed-width picture into the window and maps window pixels back to it.
 */
#include "engine/render/screen.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/base/guard.h"

namespace Engine {

Vec2 Screen::size() {
    return {kWidth, s_Height};
}

void Screen::SetWindowSize(int width, int height) {
    if (width <= 0 || height <= 0) return;
    // A window of 1000 by 1280 allows 720 pixels, which leaves bars of 140 on each side.
    const int widest = static_cast<int>(std::ceil(height * kWidth / kMinHeight));
    const int used = std::min(width, widest);
    s_Viewport = {(width - used) / 2, 0, used, height};

    // 1080 by 2400 becomes 1600 high. Rounding the width up can push the result below the minimum,
    // hence the max.
    const float logicalHeight = std::max(kMinHeight, std::round(height * kWidth / used));
    if (std::exchange(s_Height, logicalHeight) == logicalHeight) return;
    onResized().ForEach([](const Action& listener) { Guarded(listener); });
}

Event<>& Screen::onResized() {
    static Event<> event;
    return event;
}

Vec2 Screen::FromWindow(Vec2 windowPixel) {
    // Window pixels count down from the top, logical ones up from the bottom.
    return size() * Vec2{(windowPixel.x - s_Viewport.x) / s_Viewport.width, 1 - windowPixel.y / s_Viewport.height};
}

}  // namespace Engine
