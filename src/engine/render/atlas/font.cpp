#include "engine/render/atlas/font.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <unordered_map>
#include <vector>

#include <SDL_ttf.h>

#include "platform/files/package.h"

namespace Engine {
namespace {

/// Measures are taken once, at a size where rounding them to whole pixels does not show.
constexpr int kMeasureSize = 1000;
/// Sizes are given as whole points at this resolution, which makes a point a quarter of a pixel.
constexpr int kQuarterPixelDpi = 18;

std::string Read(const std::string& file) {
    std::optional<std::string> bytes = Platform::Package::ReadAsset(file);
    if (!bytes) throw std::runtime_error("The package lacks " + file);
    return std::move(*bytes);
}

/// Opening and closing share the library's own state; all else on a handle is its thread's alone.
std::mutex s_Opening;

/// One font file.
class Face {
public:
    /// Where a glyph lies from the pen, and the part of its drawing that shows it.
    struct Placement {
        Font::Glyph glyph;
        PixelRect drawn;
    };

    explicit Face(const char* file) : m_Bytes(Read(file)), m_Measure(Open()) {}

    TTF_Font* measure() const { return m_Measure.get(); }

    /// Nothing for a glyph without ink. On the main thread, which is painter 0.
    std::optional<Placement> Measure(char32_t character, int quarterPixels, int outline) {
        TTF_Font* plain = HandleFor(0, quarterPixels, 0);
        int minX = 0, maxX = 0, minY = 0, maxY = 0;
        TTF_GlyphMetrics32(plain, character, &minX, &maxX, &minY, &maxY, nullptr);
        if (minX == maxX || minY == maxY) return std::nullopt;
        const int penX = std::max(-minX, 0) + outline;
        const int baseline = std::max(TTF_FontAscent(plain), maxY) + outline;
        // A clear pixel all round keeps the edges smooth when the text turns or grows.
        const int margin = outline + 1;
        const Font::Glyph glyph{{}, minX - margin, maxY + margin, maxX - minX + 2 * margin, maxY - minY + 2 * margin};
        return Placement{glyph, {penX + glyph.left, baseline - glyph.top, glyph.width, glyph.height}};
    }

    /// The picture of a glyph that `Measure` placed, premultiplied. Only ever on painter `painter`'s own thread.
    Bitmap Draw(int painter, char32_t character, int quarterPixels, int outline, const PixelRect& drawn) {
        SDL_Surface* surface =
            TTF_RenderGlyph32_Blended(HandleFor(painter, quarterPixels, outline), character, {255, 255, 255, 255});
        if (!surface) throw std::runtime_error(std::string("Cannot draw a glyph: ") + SDL_GetError());
        // Blended glyphs come as ARGB8888, which is all there is to know of the surface's format, shared by threads.
        Bitmap line(surface->w, surface->h);
        SDL_ConvertPixels(surface->w, surface->h, SDL_PIXELFORMAT_ARGB8888, surface->pixels, surface->pitch,
                          Bitmap::sdlFormat(), line.data(), line.pitch());
        SDL_FreeSurface(surface);
        line.Premultiply();
        return line.Cropped(drawn);
    }

private:
    using Handle = std::unique_ptr<TTF_Font, void (*)(TTF_Font*)>;

    /// A handle set to one size and outline. Setting either empties the handle's cache of glyphs and costs about as
    /// much as drawing one, and a text draws its outline, its weight and its ink in turn; so each such setting keeps
    /// a handle of its own, and the one used longest ago is set anew.
    struct SizedHandle {
        Handle font;
        int quarterPixels = 0, outline = 0;
        uint64_t lastUse = 0;
    };
    struct Painter {
        std::vector<SizedHandle> handles;
        uint64_t uses = 0;
    };
    static constexpr size_t kSizedHandles = 4;

    TTF_Font* HandleFor(int painter, int quarterPixels, int outline) {
        auto& [handles, uses] = m_Painters.at(painter);
        auto found = std::ranges::find_if(handles, [&](const SizedHandle& sized) {
            return sized.quarterPixels == quarterPixels && sized.outline == outline;
        });
        if (found == handles.end()) {
            if (handles.size() < kSizedHandles) {
                found = handles.insert(handles.end(), {Open()});
            } else {
                found = std::ranges::min_element(handles, {}, &SizedHandle::lastUse);
            }
            found->quarterPixels = quarterPixels;
            found->outline = outline;
            TTF_SetFontSizeDPI(found->font.get(), quarterPixels, kQuarterPixelDpi, kQuarterPixelDpi);
            TTF_SetFontOutline(found->font.get(), outline);
        }
        found->lastUse = ++uses;
        return found->font.get();
    }

    Handle Open() const {
        const std::lock_guard lock(s_Opening);
        if (!TTF_WasInit()) TTF_Init();
        SDL_RWops* stream = SDL_RWFromConstMem(m_Bytes.data(), static_cast<int>(m_Bytes.size()));
        Handle font(TTF_OpenFontRW(stream, SDL_TRUE, kMeasureSize), Close);
        if (!font) throw std::runtime_error(std::string("Cannot open the font: ") + SDL_GetError());
        TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
        return font;
    }

    static void Close(TTF_Font* font) {
        const std::lock_guard lock(s_Opening);
        TTF_CloseFont(font);
    }

    std::string m_Bytes;
    Handle m_Measure;
    std::array<Painter, Atlas::kMostPainters> m_Painters;
};

}  // namespace

struct Font::State {
    Face main{"Fonts/Main.ttf"};
    std::optional<Face> fallback;
    int capHeight = 0;
    std::unordered_map<char32_t, int> advances;
    std::unordered_map<uint64_t, int> kernings;
    /// Of one generation of the atlas's page.
    std::unordered_map<uint64_t, Glyph> glyphs;
    unsigned generation = 0;

    Face& FaceOf(char32_t character) {
        if (character < U' ' || TTF_GlyphIsProvided32(main.measure(), character)) return main;
        if (!fallback) fallback.emplace("Fonts/Fallback.ttc");
        return *fallback;
    }
};

Font::Font() : m_State(std::make_unique<State>()) {
    TTF_GlyphMetrics32(m_State->main.measure(), U'H', nullptr, nullptr, nullptr, &m_State->capHeight, nullptr);
}

Font::~Font() = default;

Font& Font::Default() {
    static Font font;
    return font;
}

float Font::Ascent(float size) const {
    return TTF_FontAscent(m_State->main.measure()) * size / kMeasureSize;
}

float Font::Descent(float size) const {
    return -TTF_FontDescent(m_State->main.measure()) * size / kMeasureSize;
}

float Font::CapHeight(float size) const {
    return m_State->capHeight * size / kMeasureSize;
}

float Font::Advance(char32_t character, float size) {
    if (character < U' ') return 0;
    const auto [entry, isNew] = m_State->advances.try_emplace(character, 0);
    if (isNew) {
        TTF_Font* font = m_State->FaceOf(character).measure();
        TTF_GlyphMetrics32(font, character, nullptr, nullptr, nullptr, nullptr, &entry->second);
    }
    return entry->second * size / kMeasureSize;
}

float Font::Kerning(char32_t left, char32_t right, float size) {
    const auto [entry, isNew] = m_State->kernings.try_emplace(uint64_t{left} << 32 | right, 0);
    if (isNew) entry->second = TTF_GetFontKerningSizeGlyphs32(m_State->main.measure(), left, right);
    return entry->second * size / kMeasureSize;
}

Font::Glyph Font::Rasterize(Atlas& atlas, char32_t character, float pixelSize, int outlinePixels) {
    if (character <= U' ') return {};
    if (m_State->generation != atlas.generation()) m_State->glyphs.clear();
    m_State->generation = atlas.generation();

    const int quarterPixels = std::max(4, static_cast<int>(std::lround(pixelSize * 4)));
    const uint64_t key = uint64_t{character} << 32 | quarterPixels << 16 | outlinePixels;
    const auto [entry, isNew] = m_State->glyphs.try_emplace(key);
    Glyph& glyph = entry->second;
    // A glyph without ink has no slot; one whose band has started over is drawn again.
    if (!isNew && (glyph.width == 0 || atlas.Holds(glyph.slot))) return glyph;
    glyph = {};
    Face& face = m_State->FaceOf(character);
    const std::optional<Face::Placement> placement = face.Measure(character, quarterPixels, outlinePixels);
    if (!placement) return glyph;
    glyph = placement->glyph;
    // Drawn with the frame's other new glyphs and pictures, on several threads.
    glyph.slot = atlas.Reserve({glyph.width, glyph.height},
                               [&face, character, quarterPixels, outlinePixels, drawn = placement->drawn](int painter) {
                                   return face.Draw(painter, character, quarterPixels, outlinePixels, drawn);
                               });
    return glyph;
}

}  // namespace Engine
