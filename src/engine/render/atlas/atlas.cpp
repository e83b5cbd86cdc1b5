#include "engine/render/atlas/atlas.h"

#include <algorithm>

namespace Engine {
namespace {

/// The full page takes long enough to allocate to delay the first frame, so the logo gets a small one. The full one
/// holds the arena, the HUD and a popup or two at a time; a larger one would cost more memory than its fewer restarts
/// save, since a renderer without a graphics card keeps every page in main memory.
constexpr PixelSize kFirstSize{1024, 2048}, kFullSize{2048, 2048};
constexpr int kMaxArea = kFullSize.width * kFullSize.height / 8;

unsigned s_Generations = 0;

}  // namespace

Atlas::Atlas(std::function<void()> beforeClear)
    : m_BeforeClear(std::move(beforeClear)), m_Space(kFirstSize), m_Generation(++s_Generations) {}

bool Atlas::Accepts(PixelSize picture) {
    return std::max(picture.width, picture.height) + 2 <= kFullSize.width && picture.width * picture.height <= kMaxArea;
}

AtlasSlot Atlas::Add(const Bitmap& premultiplied) {
    const Bitmap padded = premultiplied.Extruded();
    std::optional<PixelRect> place = m_Space.Allocate(padded.width(), padded.height());
    if (!place) {
        StartOver();
        place = m_Space.Allocate(padded.width(), padded.height());
    }
    const auto [pageWidth, pageHeight] = m_Space.size();
    if (!m_Page) m_Page.emplace(pageWidth, pageHeight);
    const auto [x, y, width, height] = place.value();
    m_Page->Upload(x, y, padded);
    return {{&*m_Page, (x + 1.f) / pageWidth, (y + 1.f) / pageHeight, (x + width - 1.f) / pageWidth,
             (y + height - 1.f) / pageHeight},
            m_Generation};
}

void Atlas::Grow() {
    if (m_Space.size().width != kFullSize.width || m_Space.size().height != kFullSize.height) StartOver();
}

void Atlas::StartOver() {
    m_BeforeClear();
    if (m_Space.size().width != kFullSize.width || m_Space.size().height != kFullSize.height) m_Page.reset();
    m_Space = Skyline(kFullSize);
    m_Generation = ++s_Generations;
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
