/*
 * Keeps the lower edge of the taken area as steps sorted by x, the last marking the page's right
 * edge.
 */
#include "engine/render/atlas/skyline.h"

#include <algorithm>

namespace Engine {

Skyline::Skyline(PixelSize size) : m_Size(size), m_Steps{{0, 0}, {size.width, size.height}} {}

std::optional<PixelRect> Skyline::Allocate(int width, int height) {
    // One past the lowest y that fits, so places running off the page lose.
    int bestY = m_Size.height - height + 1;
    auto first = m_Steps.end(), last = m_Steps.end();
    for (auto from = m_Steps.begin(); from != m_Steps.end() && from->x + width <= m_Size.width; ++from) {
        int y = 0;
        auto to = from;
        for (; to->x < from->x + width; ++to) y = std::max(y, to->y);
        if (y >= bestY) continue;
        bestY = y;
        first = from;
        last = to;
    }
    if (first == last) return std::nullopt;

    const PixelRect place{first->x, bestY, width, height};
    // Read before `first` changes, as both may be one step. Ten wide over steps at 0, 6 and 16
    // leaves a step at 10.
    const Step remainder{place.x + width, std::prev(last)->y};
    first->y = place.y + height;
    const auto next = m_Steps.erase(first + 1, last);
    if (next->x > remainder.x) m_Steps.insert(next, remainder);
    return place;
}

}  // namespace Engine
