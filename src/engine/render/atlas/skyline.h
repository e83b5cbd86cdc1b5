#pragma once

#include <optional>
#include <vector>

#include "engine/render/atlas/bitmap.h"

namespace Engine {

/// Hands out rectangles of a page, each as near to the top as it fits, remembering only the outline of what is taken.
class Skyline {
public:
    explicit Skyline(PixelSize size);

    PixelSize size() const { return m_Size; }

    /// Nothing when there is no room.
    std::optional<PixelRect> Allocate(int width, int height);

private:
    /// From `x` to the next step, everything above `y` is taken.
    struct Step {
        int x, y;
    };

    PixelSize m_Size;
    std::vector<Step> m_Steps;
};

}  // namespace Engine
