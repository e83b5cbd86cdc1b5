#pragma once

#include <memory>

#include "engine/render/atlas/atlas.h"

namespace Engine {

/// The game's typeface, with a fallback for the characters it lacks that is read only once one turns up. Measures
/// are proportional to `size`, the em height, and need no video; so text wraps the same in every window.
class Font {
public:
    /// A glyph drawn at one size. Its corner is `left` pixels right of the pen and `top` pixels above the baseline.
    struct Glyph {
        AtlasSlot slot;
        int left = 0, top = 0, width = 0, height = 0;
    };

    static Font& Default();
    ~Font();

    /// Both are positive: the height of a line above and below its baseline.
    float Ascent(float size) const;
    float Descent(float size) const;
    float LineHeight(float size) const { return Ascent(size) + Descent(size); }
    /// The height of capitals and digits, for centring them by eye.
    float CapHeight(float size) const;
    float Advance(char32_t character, float size);
    /// To add to the advance of `left` when `right` follows it.
    float Kerning(char32_t left, char32_t right, float size);

    /// For the draw list. With `outlinePixels` it is the band that reaches so far out from the glyph's edge.
    Glyph Rasterize(Atlas& atlas, char32_t character, float pixelSize, int outlinePixels);

private:
    struct State;

    Font();

    std::unique_ptr<State> m_State;
};

}  // namespace Engine
