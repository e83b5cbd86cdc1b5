#pragma once

#include "engine/base/event.h"
#include "engine/base/math.h"
#include "engine/render/atlas/bitmap.h"

namespace Engine {

/// The picture as the game sees it, in logical pixels from the bottom-left corner: always 720 wide, and 1280 high or
/// more. A taller window makes it taller; a wider one gets bars at its sides.
class Screen {
public:
    static constexpr float kWidth = 720;
    static constexpr float kMinHeight = 1280;

    static float width() { return kWidth; }
    static float height() { return size().y; }
    static Vec2 size();
    static Rect rect() { return {0, 0, width(), height()}; }

    /// In true pixels. The window calls this; without one, it sets the size of screenshots.
    static void SetWindowSize(int width, int height);
    /// After the logical height has changed.
    static Event<>& onResized();

    /// The part of the window that the picture fills.
    static const PixelRect& viewport() { return s_Viewport; }
    static Vec2 FromWindow(Vec2 windowPixel);

private:
    static inline PixelRect s_Viewport{0, 0, 720, 1280};
    static inline float s_Height = kMinHeight;
};

}  // namespace Engine
