/*
 * Packs pictures into one page, each with a one-pixel edge that repeats its border. When there is
 * no room, `Add` warns the owner, clears the whole space and raises the generation, which tells
 * new slots from old.
 */
#include "engine/render/atlas.h"

#include <algorithm>

namespace Engine {
namespace {

constexpr int kWidth = 2048, kHeight = 4096;
// An eighth of the page: 1,048,576 pixels, such as 1024 by 1024.
constexpr int kMaxArea = kWidth * kHeight / 8;

}  // namespace

Atlas::Atlas(std::function<void()> beforeClear) : m_BeforeClear(std::move(beforeClear)), m_Space(kWidth, kHeight) {}

bool Atlas::Accepts(const Bitmap& picture) {
    return std::max(picture.width(), picture.height()) + 2 <= kWidth && picture.width() * picture.height() <= kMaxArea;
}

AtlasSlot Atlas::Add(const Bitmap& premultiplied) {
    if (!m_Page) m_Page.emplace(kWidth, kHeight);
    const Bitmap padded = premultiplied.Extruded();
    std::optional<PixelRect> place = m_Space.Allocate(padded.width(), padded.height());
    if (!place) {
        m_BeforeClear();
        m_Space.Clear();
        ++m_Generation;
        place = m_Space.Allocate(padded.width(), padded.height());
    }
    const auto [x, y, width, height] = place.value();
    m_Page->Upload(x, y, padded);
    // Leaves the added edge out of the region: a picture 30 wide placed at x = 0 takes 32 pixels
    // and spans 1/2048 to 31/2048.
    return {
        {&*m_Page, (x + 1.f) / kWidth, (y + 1.f) / kHeight, (x + width - 1.f) / kWidth, (y + height - 1.f) / kHeight},
        m_Generation};
}

const TextureRegion& Atlas::White() {
    if (!Holds(m_White)) {
        Bitmap pixel(1, 1);
        pixel.Set(0, 0, {255, 255, 255, 255});
        m_White = Add(pixel);
    }
    return m_White.region;
}

}  // namespace Engine
