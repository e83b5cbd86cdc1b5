#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

struct Pixel {
    uint8_t r = 0, g = 0, b = 0, a = 0;

    bool operator==(const Pixel&) const = default;
};

struct PixelSize {
    int width = 0, height = 0;

    bool operator==(const PixelSize&) const = default;
};

/// Whole pixels, counted from the top-left corner.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;

    bool operator==(const PixelRect&) const = default;
};

/// A picture in main memory, top row first. It needs no video.
class Bitmap {
public:
    Bitmap() = default;
    /// Transparent all over.
    Bitmap(int width, int height);

    /// Reads PNG or JPEG, and throws on anything else.
    static Bitmap Decode(std::string_view bytes);
    std::string EncodePng() const;
    std::string EncodeJpeg() const;

    int width() const { return m_Width; }
    int height() const { return m_Height; }
    /// Rows without gaps, four bytes a pixel: red, green, blue, alpha. The software renderer copies this order into
    /// a texture as it is, and swaps the bytes of any other pixel by pixel, which took several times as long.
    uint8_t* data() { return m_Bytes.data(); }
    const uint8_t* data() const { return m_Bytes.data(); }
    int pitch() const { return m_Width * 4; }
    /// That order as SDL names it, for handing the rows to SDL.
    static uint32_t sdlFormat();

    /// Both throw outside the picture.
    Pixel At(int x, int y) const;
    void Set(int x, int y, Pixel pixel);

    /// What lies outside the picture comes out transparent.
    Bitmap Cropped(const PixelRect& area) const;
    Bitmap Resized(int width, int height) const;
    /// One pixel larger on every side, repeating the edge, so that filtering never reaches a neighbour in the atlas.
    Bitmap Extruded() const;

    /// Video memory holds colours multiplied by their alpha; files and callers do not.
    void Premultiply();
    void Unpremultiply();

private:
    size_t Offset(int x, int y) const;

    int m_Width = 0, m_Height = 0;
    std::vector<uint8_t> m_Bytes;
};

}  // namespace Engine
