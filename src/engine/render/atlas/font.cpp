#include "engine/render/atlas/font.h"

#include <algorithm>
#include <cmath>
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

/// One font file.
class Face {
public:
    explicit Face(const char* file) : m_Bytes(Read(file)), m_Measure(Open()) {}

    TTF_Font* measure() const { return m_Measure.get(); }

    /// The picture of a glyph, and in `glyph` where it lies from the pen.
    Bitmap Draw(char32_t character, int quarterPixels, int outline, Font::Glyph& glyph) {
        TTF_Font* plain = HandleFor(quarterPixels, 0);
        int minX = 0, maxX = 0, minY = 0, maxY = 0;
        TTF_GlyphMetrics32(plain, character, &minX, &maxX, &minY, &maxY, nullptr);
        if (minX == maxX || minY == maxY) return {};
        const int penX = std::max(-minX, 0) + outline;
        const int baseline = std::max(TTF_FontAscent(plain), maxY) + outline;

        SDL_Surface* surface =
            TTF_RenderGlyph32_Blended(HandleFor(quarterPixels, outline), character, {255, 255, 255, 255});
        if (!surface) return {};
        Bitmap line(surface->w, surface->h);
        SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                          Bitmap::sdlFormat(), line.data(), line.pitch());
        SDL_FreeSurface(surface);
        line.Premultiply();

        // A clear pixel all round keeps the edges smooth when the text turns or grows.
        const int margin = outline + 1;
        glyph = {{}, minX - margin, maxY + margin, maxX - minX + 2 * margin, maxY - minY + 2 * margin};
        return line.Cropped({penX + glyph.left, baseline - glyph.top, glyph.width, glyph.height});
    }

private:
    using Handle = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

    /// A handle set to one size and outline. Setting either empties the handle's cache of glyphs and costs about as
    /// much as drawing one, and a text draws its outline, its weight and its ink in turn; so each such setting keeps
    /// a handle of its own, and the one used longest ago is set anew.
    struct SizedHandle {
        Handle font;
        int quarterPixels = 0, outline = 0;
        uint64_t lastUse = 0;
    };
    static constexpr size_t kSizedHandles = 4;

    TTF_Font* HandleFor(int quarterPixels, int outline) {
        auto found = std::ranges::find_if(m_Sized, [&](const SizedHandle& sized) {
            return sized.quarterPixels == quarterPixels && sized.outline == outline;
        });
        if (found == m_Sized.end()) {
            if (m_Sized.size() < kSizedHandles) {
                found = m_Sized.insert(m_Sized.end(), {Open()});
            } else {
                found = std::ranges::min_element(m_Sized, {}, &SizedHandle::lastUse);
            }
            found->quarterPixels = quarterPixels;
            found->outline = outline;
            TTF_SetFontSizeDPI(found->font.get(), quarterPixels, kQuarterPixelDpi, kQuarterPixelDpi);
            TTF_SetFontOutline(found->font.get(), outline);
        }
        found->lastUse = ++m_Uses;
        return found->font.get();
    }

    Handle Open() const {
        if (!TTF_WasInit()) TTF_Init();
        SDL_RWops* stream = SDL_RWFromConstMem(m_Bytes.data(), static_cast<int>(m_Bytes.size()));
        Handle font(TTF_OpenFontRW(stream, SDL_TRUE, kMeasureSize), TTF_CloseFont);
        if (!font) throw std::runtime_error(std::string("Cannot open the font: ") + SDL_GetError());
        TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
        return font;
    }

    std::string m_Bytes;
    Handle m_Measure;
    std::vector<SizedHandle> m_Sized;
    uint64_t m_Uses = 0;
};

}  // namespace

struct Font::State {
    Face main{"Fonts/Main.ttf"};
    std::optional<Face> fallback;
    int capHeight = 0;
    std::unordered_map<char32_t, int> advances;
    std::unordered_map<uint64_t, int> kernings;
    /// Of one generation of the atlas.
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
    if (isNew) {
        const Bitmap picture = m_State->FaceOf(character).Draw(character, quarterPixels, outlinePixels, glyph);
        if (glyph.width > 0) glyph.slot = atlas.Add(picture);
    }
    return glyph;
}

}  // namespace Engine
