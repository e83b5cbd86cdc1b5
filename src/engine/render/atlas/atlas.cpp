#include "engine/render/atlas/atlas.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <thread>

#include "engine/base/guard.h"
#include "engine/base/work_team.h"

namespace Engine {
namespace {

/// The full page takes long enough to allocate to delay the first frame, so the logo gets a small one. The full one
/// holds the arena, the HUD and a popup or two at a time; a larger one would cost more memory than its fewer restarts
/// save, since a renderer without a graphics card keeps every page in main memory.
constexpr PixelSize kFirstSize{1024, 2048}, kFullSize{2048, 2048};
constexpr int kMaxArea = kFullSize.width * kFullSize.height / 8;

unsigned s_Generations = 0;

/// Shared by every atlas, since only one draws at a time; made when first needed.
WorkTeam& Painters() {
    static WorkTeam team(
        std::clamp(static_cast<int>(std::thread::hardware_concurrency()) - 1, 0, Atlas::kMostPainters - 1));
    return team;
}

}  // namespace

Atlas::Atlas(std::function<void()> beforeClear)
    : m_BeforeClear(std::move(beforeClear)), m_Space(kFirstSize), m_Generation(++s_Generations) {}

Atlas::~Atlas() = default;

bool Atlas::Accepts(PixelSize picture) {
    return std::max(picture.width, picture.height) + 2 <= kFullSize.width && picture.width * picture.height <= kMaxArea;
}

PixelRect Atlas::Place(PixelSize picture) {
    std::optional<PixelRect> place = m_Space.Allocate(picture.width + 2, picture.height + 2);
    if (!place) {
        StartOver();
        place = m_Space.Allocate(picture.width + 2, picture.height + 2);
    }
    if (!m_Page) m_Page.emplace(m_Space.size().width, m_Space.size().height);
    return place.value();
}

TextureRegion Atlas::RegionOf(const PixelRect& place) const {
    const auto [pageWidth, pageHeight] = m_Space.size();
    const auto [x, y, width, height] = place;
    return {&*m_Page, (x + 1.f) / pageWidth, (y + 1.f) / pageHeight, (x + width - 1.f) / pageWidth,
            (y + height - 1.f) / pageHeight};
}

AtlasSlot Atlas::Add(const Bitmap& premultiplied) {
    const PixelRect place = Place({premultiplied.width(), premultiplied.height()});
    m_Page->Upload(place.x, place.y, premultiplied.Extruded());
    return {RegionOf(place), m_Generation};
}

std::vector<AtlasSlot> Atlas::Reserve(std::span<const PixelSize> sizes, Painting paint) {
    Reservation reservation{{}, std::move(paint), {}};
    std::vector<AtlasSlot> slots;
    for (const PixelSize size : sizes) {
        const unsigned generation = m_Generation;
        const PixelRect place = Place(size);
        // Those before are stale, and painting them would spoil what moves in.
        if (generation != m_Generation) std::ranges::fill(reservation.places, PixelRect{});
        reservation.places.push_back(place);
        slots.push_back({RegionOf(place), m_Generation});
    }
    m_Reserved.push_back(std::move(reservation));
    return slots;
}

void Atlas::PaintReserved() {
    if (m_Reserved.empty()) return;
    std::vector<std::exception_ptr> failures(m_Reserved.size());
    Painters().Run(m_Reserved.size(), [&](size_t index, int painter) {
        Reservation& reservation = m_Reserved[index];
        try {
            const std::vector<Bitmap> pictures = reservation.paint(painter);
            if (pictures.size() != reservation.places.size()) throw std::logic_error("A painting missed a picture");
            for (const Bitmap& picture : pictures) reservation.padded.push_back(picture.Extruded());
        } catch (...) {
            failures[index] = std::current_exception();
        }
    });
    for (size_t index = 0; index < m_Reserved.size(); ++index) {
        Reservation& reservation = m_Reserved[index];
        if (failures[index]) {
            Guarded([&] { std::rethrow_exception(failures[index]); });
            reservation.padded.clear();
        }
        for (size_t i = 0; i < reservation.places.size(); ++i) {
            const auto [x, y, width, height] = reservation.places[i];
            if (width == 0) continue;
            const bool painted = i < reservation.padded.size() && reservation.padded[i].width() == width &&
                                 reservation.padded[i].height() == height;
            m_Page->Upload(x, y, painted ? reservation.padded[i] : Bitmap(width, height));
        }
    }
    m_Reserved.clear();
}

void Atlas::Grow() {
    if (m_Space.size().width != kFullSize.width || m_Space.size().height != kFullSize.height) StartOver();
}

void Atlas::StartOver() {
    m_BeforeClear();
    // Should the owner not have painted them, they must not land on what moves in after.
    m_Reserved.clear();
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
