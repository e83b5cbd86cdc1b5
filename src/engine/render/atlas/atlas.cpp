#include "engine/render/atlas/atlas.h"

#include <algorithm>
#include <array>
#include <exception>
#include <numeric>
#include <stdexcept>
#include <thread>

#include <SDL.h>

#include "engine/base/guard.h"
#include "engine/base/work_team.h"

namespace Engine {
namespace {

/// The full page takes long enough to allocate to delay the first frame, so the logo gets a small one. The full one
/// holds the arena, the HUD and a popup or two at a time; a larger one would cost more memory than its fewer restarts
/// save, since a renderer without a graphics card keeps every page in main memory.
constexpr PixelSize kFirstSize{1024, 2048}, kFullSize{2048, 2048};
constexpr int kMaxArea = kFullSize.width * kFullSize.height / 8;
/// From this many pixels a picture goes up as it is, beside its edge, rather than copied with its edge first.
constexpr int kLeastUnpaddedArea = 64 * 64;

unsigned s_Generations = 0;

/// Shared by every atlas, since only one draws at a time; made when first needed.
WorkTeam& Painters() {
    // The painters' surfaces share SDL's record of each pixel format, which SDL frees with the last surface that
    // used it. Holding the two that they use for good keeps those records from being freed and made anew by
    // threads in turn.
    [[maybe_unused]] static const std::array<SDL_PixelFormat*, 2> kHeldFormats{
        SDL_AllocFormat(SDL_PIXELFORMAT_ARGB8888), SDL_AllocFormat(Bitmap::sdlFormat())};
    static WorkTeam team(
        std::clamp(static_cast<int>(std::thread::hardware_concurrency()) - 1, 0, Atlas::kMostPainters - 1));
    return team;
}

}  // namespace

Atlas::Atlas(std::function<void()> beforeClear)
    : m_BeforeClear(std::move(beforeClear)), m_Size(kFirstSize), m_Generation(++s_Generations) {
    for (int band = 0; band < kBands; ++band) {
        m_Bands.push_back({Skyline({m_Size.width, bandHeight()}), ++s_Generations});
    }
}

Atlas::~Atlas() {
    // The painters may still be drawing into these.
    if (!m_Painting.empty()) Painters().Wait();
}

bool Atlas::Accepts(PixelSize picture) {
    return picture.width + 2 <= kFullSize.width && picture.height + 2 <= kFullSize.height / kBands &&
           picture.width * picture.height <= kMaxArea;
}

std::pair<PixelRect, int> Atlas::Place(PixelSize picture) {
    const auto inAnyBand = [&]() -> std::optional<std::pair<PixelRect, int>> {
        for (int band = 0; band < kBands; ++band) {
            if (const std::optional<PixelRect> place = PlaceIn(band, picture)) return std::pair(*place, band);
        }
        return std::nullopt;
    };
    std::optional<std::pair<PixelRect, int>> place = inAnyBand();
    // The small first page gives way to the full one instead.
    if (const std::optional<int> idle = !place && m_Size == kFullSize ? IdleBand() : std::nullopt) {
        StartOver(*idle);
        if (const std::optional<PixelRect> fresh = PlaceIn(*idle, picture)) place.emplace(*fresh, *idle);
    }
    if (!place) {
        StartOver();
        place = inAnyBand();
    }
    if (!place) throw std::logic_error("a picture that the atlas accepts fits none of its bands");
    if (!m_Page) m_Page.emplace(m_Size.width, m_Size.height);
    return *place;
}

std::optional<PixelRect> Atlas::PlaceIn(int band, PixelSize picture) {
    std::optional<PixelRect> place = m_Bands[band].space.Allocate(picture.width + 2, picture.height + 2);
    if (place) place->y += band * bandHeight();
    return place;
}

std::optional<int> Atlas::IdleBand() const {
    std::optional<int> idle;
    for (int band = 0; band < kBands; ++band) {
        if (m_Bands[band].usedIn == m_Span) continue;
        if (!idle || m_Bands[band].usedIn < m_Bands[*idle].usedIn) idle = band;
    }
    return idle;
}

AtlasSlot Atlas::SlotOf(const PixelRect& place, int band) const {
    return {RegionOf(place), m_Bands[band].generation, band};
}

TextureRegion Atlas::RegionOf(const PixelRect& place) const {
    const auto [pageWidth, pageHeight] = m_Size;
    const auto [x, y, width, height] = place;
    return {&*m_Page, (x + 1.f) / pageWidth, (y + 1.f) / pageHeight, (x + width - 1.f) / pageWidth,
            (y + height - 1.f) / pageHeight};
}

void Atlas::Fill(const PixelRect& place, const Bitmap& picture) {
    const int width = picture.width(), height = picture.height();
    if (width * height < kLeastUnpaddedArea) return m_Page->Upload(place.x, place.y, picture.Extruded());
    m_Page->Upload(place.x + 1, place.y + 1, picture);
    Bitmap top(width + 2, 1), bottom(width + 2, 1), left(1, height), right(1, height);
    for (int x = -1; x <= width; ++x) {
        top.Set(x + 1, 0, picture.At(std::clamp(x, 0, width - 1), 0));
        bottom.Set(x + 1, 0, picture.At(std::clamp(x, 0, width - 1), height - 1));
    }
    for (int y = 0; y < height; ++y) {
        left.Set(0, y, picture.At(0, y));
        right.Set(0, y, picture.At(width - 1, y));
    }
    m_Page->Upload(place.x, place.y, top);
    m_Page->Upload(place.x, place.y + height + 1, bottom);
    m_Page->Upload(place.x, place.y + 1, left);
    m_Page->Upload(place.x + width + 1, place.y + 1, right);
}

AtlasSlot Atlas::Add(const Bitmap& premultiplied) {
    const auto [place, band] = Place({premultiplied.width(), premultiplied.height()});
    Fill(place, premultiplied);
    Use(band);
    return SlotOf(place, band);
}

AtlasSlot Atlas::Reserve(PixelSize size, Painting paint) {
    const auto [place, band] = Place(size);
    if (!m_IsAhead) Use(band);
    (m_IsAhead ? m_Ahead : m_Reserved).push_back({place, std::move(paint), {}, {}});
    return SlotOf(place, band);
}

void Atlas::Need(const TextureRegion& region) {
    if (!m_Page || region.texture != &*m_Page) return;
    Use(std::clamp(static_cast<int>(region.top * kBands), 0, kBands - 1));
    if (m_Ahead.empty()) return;
    const auto ahead = std::ranges::find_if(m_Ahead, [&](const Reservation& reservation) {
        const TextureRegion reserved = RegionOf(reservation.place);
        return reserved.left == region.left && reserved.top == region.top;
    });
    if (ahead == m_Ahead.end()) return;
    m_Reserved.push_back(std::move(*ahead));
    m_Ahead.erase(ahead);
}

namespace {

/// The largest first, so that none is begun last to keep the others waiting.
template <class Reservations>
std::vector<size_t> LargestFirst(const Reservations& reservations) {
    std::vector<size_t> order(reservations.size());
    std::iota(order.begin(), order.end(), size_t{0});
    std::ranges::stable_sort(order, std::greater{}, [&](size_t index) {
        const PixelRect& place = reservations[index].place;
        return place.width * place.height;
    });
    return order;
}

}  // namespace

void Atlas::PaintReserved() {
    FinishAhead();
    if (!m_Reserved.empty()) {
        const std::vector<size_t> order = LargestFirst(m_Reserved);
        Painters().Run(m_Reserved.size(), [&](size_t task, int painter) {
            Reservation& reservation = m_Reserved[order[task]];
            try {
                reservation.picture = reservation.paint(painter);
            } catch (...) {
                reservation.failure = std::current_exception();
            }
        });
        m_PaintedWithFrames += static_cast<int>(m_Reserved.size());
        Upload(m_Reserved);
        m_Reserved.clear();
    }
    ++m_Span;
    if (m_Ahead.empty()) return;
    // Nothing reads these until the next call, which waits for them; the caller goes on meanwhile.
    m_Painting = std::move(m_Ahead);
    m_Ahead.clear();
    Painters().Start(m_Painting.size(), [this, order = LargestFirst(m_Painting)](size_t task, int painter) {
        Reservation& reservation = m_Painting[order[task]];
        try {
            reservation.picture = reservation.paint(painter);
        } catch (...) {
            reservation.failure = std::current_exception();
        }
    });
}

void Atlas::FinishAhead() {
    if (m_Painting.empty()) return;
    Painters().Wait();
    Upload(m_Painting);
    m_Painting.clear();
}

void Atlas::Upload(const std::vector<Reservation>& painted) {
    for (const auto& [place, paint, picture, failure] : painted) {
        if (failure) Guarded([&] { std::rethrow_exception(failure); });
        if (picture.width() + 2 == place.width && picture.height() + 2 == place.height) {
            Fill(place, picture);
        } else {
            m_Page->Upload(place.x, place.y, Bitmap(place.width, place.height));
        }
    }
}

void Atlas::Grow() {
    if (m_Size != kFullSize) StartOver();
}

void Atlas::StartOver() {
    m_BeforeClear();
    // Should the owner not have painted them, they must not land on what moves in after.
    m_Reserved.clear();
    m_Ahead.clear();
    if (!m_Painting.empty()) Painters().Wait();
    m_Painting.clear();
    if (m_Size != kFullSize) m_Page.reset();
    m_Size = kFullSize;
    for (Band& band : m_Bands) band = {Skyline({m_Size.width, bandHeight()}), ++s_Generations};
    m_Generation = ++s_Generations;
}

void Atlas::StartOver(int band) {
    // Nothing drawn since the last `PaintReserved` is in it, but what is drawn in the background may be: that is
    // uploaded now, and what moves in is uploaded over it.
    FinishAhead();
    const auto isIn = [&](const Reservation& reservation) { return BandOf(reservation.place) == band; };
    std::erase_if(m_Ahead, isIn);
    std::erase_if(m_Reserved, isIn);
    m_Bands[band] = {Skyline({m_Size.width, bandHeight()}), ++s_Generations};
}

const TextureRegion& Atlas::White() {
    if (!Holds(m_White)) {
        Bitmap pixel(1, 1);
        pixel.Set(0, 0, {255, 255, 255, 255});
        m_White = Add(pixel);
    }
    Use(m_White.band);
    return m_White.region;
}

}  // namespace Engine
