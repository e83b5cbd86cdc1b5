#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "engine/render/atlas/skyline.h"
#include "engine/render/video.h"

namespace Engine {

/// Part of a texture, in fractions of it.
struct TextureRegion {
    const VideoTexture* texture = nullptr;
    float left = 0, top = 0, right = 1, bottom = 1;
};

/// Where a picture was put in the atlas. It goes stale when its band or the whole atlas starts over. No two
/// generations of any bands of any atlases in a process share a number, so a slot from elsewhere is never taken for
/// one of this atlas.
struct AtlasSlot {
    TextureRegion region;
    unsigned generation = 0;
    int band = 0;
};

/// The one texture that sprites and glyphs share, so that a screen of both is a single draw call. It holds what has
/// been drawn rather than what has been loaded. Its page is cut across into bands. When none has room, a band that
/// nothing has drawn from since the last `PaintReserved` starts over by itself, the one drawn from longest ago: it
/// mostly holds what panels that have closed showed, so nothing on screen has to move. Only when every band has been
/// drawn from does the whole page start over, and what is still on screen finds its slot stale and moves in again.
///
/// A picture whose size is known before it is drawn can have its room set aside at once and be drawn later: all that
/// a frame sets aside is drawn side by side on several threads, before anything of the frame goes to video. What is
/// set aside ahead, for something that is about to show but does not yet, is drawn in the background from the end of
/// that frame on, and is whole by the next; should the frame need it after all, it is drawn with the others.
class Atlas {
public:
    /// Threads that draw set-aside pictures, the caller's included; `Painting` is told which one it runs on.
    static constexpr int kMostPainters = 4;
    /// Bands of the page, each as wide as the page.
    static constexpr int kBands = 2;
    /// Draws the picture for one `Reserve`, premultiplied, on the painter `painter`. It runs once, on any thread, and
    /// may throw.
    using Painting = std::function<Bitmap(int painter)>;

    /// `beforeClear` must finish all drawing that uses the present contents, and so call `PaintReserved` first.
    explicit Atlas(std::function<void()> beforeClear);
    ~Atlas();
    Atlas(const Atlas&) = delete;
    Atlas& operator=(const Atlas&) = delete;

    /// False for a picture that would crowd out the rest, and needs a texture of its own.
    static bool Accepts(PixelSize picture);
    static bool Accepts(const Bitmap& picture) { return Accepts(PixelSize{picture.width(), picture.height()}); }

    AtlasSlot Add(const Bitmap& premultiplied);
    /// Sets aside room for a picture of this size, which `paint` draws. What `paint` throws is logged, and then its
    /// slot stays clear.
    AtlasSlot Reserve(PixelSize size, Painting paint);
    /// Draws and uploads every picture set aside, but for those set aside ahead in this frame, which it begins to draw
    /// in the background. Before anything drawn from the page goes to video.
    void PaintReserved();
    /// While on, `Reserve` sets aside ahead.
    void SetAhead(bool ahead) { m_IsAhead = ahead; }
    /// To be called for every region drawn from but the white: it keeps the region's band from starting over before
    /// the next `PaintReserved`, and one that was set aside ahead is drawn with the frame.
    void Need(const TextureRegion& region);
    /// Pictures drawn with their frame since the atlas was made, for tests; those drawn in the background do not count.
    int paintedWithFrames() const { return m_PaintedWithFrames; }
    /// Starts over on the full page, unless it is there already. Making that page takes long enough to be felt, so
    /// this is for a moment of the caller's choosing, before anything of a picture is drawn.
    void Grow();
    bool Holds(const AtlasSlot& slot) const {
        return slot.band >= 0 && slot.band < kBands && slot.generation == m_Bands[slot.band].generation;
    }
    /// That of the whole page: it changes when the page starts over, and not when a band does.
    unsigned generation() const { return m_Generation; }

    /// For drawing plain colour; it counts as drawn from.
    const TextureRegion& White();

private:
    struct Reservation {
        PixelRect place;
        Painting paint;
        Bitmap picture;
        std::exception_ptr failure;
    };
    struct Band {
        Skyline space;
        unsigned generation;
        /// The last `m_Span` in which it was drawn from.
        uint64_t usedIn = 0;
    };

    /// Room for the picture and the edge that `Fill` adds round it, on the page.
    std::pair<PixelRect, int> Place(PixelSize picture);
    std::optional<PixelRect> PlaceIn(int band, PixelSize picture);
    /// The band that starts over by itself when none has room, if any may.
    std::optional<int> IdleBand() const;
    void StartOver(int band);
    int bandHeight() const { return m_Size.height / kBands; }
    int BandOf(const PixelRect& place) const { return place.y / bandHeight(); }
    void Use(int band) { m_Bands[band].usedIn = m_Span; }
    AtlasSlot SlotOf(const PixelRect& place, int band) const;
    TextureRegion RegionOf(const PixelRect& place) const;
    /// Uploads the picture into its place, with its edge repeated round it as `Bitmap::Extruded` repeats it.
    void Fill(const PixelRect& place, const Bitmap& picture);
    void StartOver();
    /// Waits for the pictures drawn in the background and uploads them.
    void FinishAhead();
    void Upload(const std::vector<Reservation>& painted);

    std::function<void()> m_BeforeClear;
    std::optional<VideoTexture> m_Page;
    PixelSize m_Size;
    std::vector<Band> m_Bands;
    unsigned m_Generation;
    /// Counts the calls of `PaintReserved`, after each of which the frame's drawing so far goes to video.
    uint64_t m_Span = 1;
    AtlasSlot m_White;
    std::vector<Reservation> m_Reserved;
    /// Set aside ahead in this frame, and being drawn in the background.
    std::vector<Reservation> m_Ahead, m_Painting;
    bool m_IsAhead = false;
    int m_PaintedWithFrames = 0;
};

}  // namespace Engine
