/*
 * Holds pictures as rows of four-byte pixels without gaps, and decodes, encodes, crops and scales
 * them through SDL. `View` wraps the bytes in a short-lived surface instead of copying them, and
 * `Copy` blits into such a view, converting from the source's format on the way. Single pixels are
 * reached through `Offset`, which checks the bounds, while the premultiplying loops walk all the
 * bytes directly.
 */
#include "engine/render/atlas/bitmap.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <stdexcept>

#include <SDL.h>
#include <SDL_image.h>

namespace Engine {
namespace {

// Red, green, blue, alpha in memory on any byte order, which `At`, `Set` and the premultiplying
// loops rely on.
constexpr Uint32 kFormat = SDL_PIXELFORMAT_RGBA32;
constexpr int kJpegQuality = 75;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

[[noreturn]] void Fail(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}

/// Shares the bitmap's pixels.
Surface View(const Bitmap& bitmap) {
    // SDL asks for a mutable pointer even to read. It does not free pixels handed to it, so the
    // bitmap must outlive the surface.
    auto* pixels = const_cast<uint8_t*>(bitmap.data());
    return {SDL_CreateRGBSurfaceWithFormatFrom(pixels, bitmap.width(), bitmap.height(), 32, bitmap.pitch(), kFormat),
            SDL_FreeSurface};
}

void Copy(SDL_Surface* from, int x, int y, Bitmap& to) {
    SDL_Rect place{x, y, 0, 0};
    // Takes colour and alpha over as they are; blending would mix translucent pixels with what the
    // target holds.
    SDL_SetSurfaceBlendMode(from, SDL_BLENDMODE_NONE);
    SDL_BlitSurface(from, nullptr, View(to).get(), &place);
}

/// Collects what `save` writes to the stream it is given.
template <class Save>
std::string Encode(const Bitmap& bitmap, Save save) {
    std::string bytes;
    SDL_RWops stream{};
    stream.hidden.unknown.data1 = &bytes;
    stream.write = [](SDL_RWops* self, const void* data, size_t size, size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        // Tells SDL that every item was written.
        return count;
    };
    if (bitmap.width() == 0 || bitmap.height() == 0) throw std::runtime_error("Cannot encode an empty picture");
    if (save(View(bitmap).get(), &stream) != 0) Fail("Cannot encode the picture");
    return bytes;
}

}  // namespace

// Negative sizes count as zero. The `size_t` factor comes first, so the product is not worked out
// in `int`.
Bitmap::Bitmap(int width, int height)
    : m_Width(std::max(width, 0)), m_Height(std::max(height, 0)), m_Bytes(size_t{4} * m_Width * m_Height) {}

Bitmap Bitmap::Decode(std::string_view bytes) {
    const bool isPng = bytes.starts_with("\x89PNG");
    if (!isPng && !bytes.starts_with("\xFF\xD8")) throw std::runtime_error("Not a PNG or JPEG picture");
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // `SDL_TRUE` closes the stream whether or not decoding succeeds.
    const Surface decoded(IMG_LoadTyped_RW(stream, SDL_TRUE, isPng ? "PNG" : "JPG"), SDL_FreeSurface);
    if (!decoded) Fail("Cannot decode the picture");
    Bitmap bitmap(decoded->w, decoded->h);
    Copy(decoded.get(), 0, 0, bitmap);
    return bitmap;
}

std::string Bitmap::EncodePng() const {
    // `SDL_FALSE` leaves the stream alone: it is a local of `Encode` and has no `close` to call.
    return Encode(*this, [](SDL_Surface* view, SDL_RWops* to) { return IMG_SavePNG_RW(view, to, SDL_FALSE); });
}

std::string Bitmap::EncodeJpeg() const {
    return Encode(*this,
                  [](SDL_Surface* view, SDL_RWops* to) { return IMG_SaveJPG_RW(view, to, SDL_FALSE, kJpegQuality); });
}

size_t Bitmap::Offset(int x, int y) const {
    if (x < 0 || y < 0 || x >= m_Width || y >= m_Height) throw std::out_of_range("The pixel is outside the picture");
    // In a picture 10 wide, pixel (3, 2) begins at byte (2 * 10 + 3) * 4 = 92.
    return (static_cast<size_t>(y) * m_Width + x) * 4;
}

uint32_t Bitmap::sdlFormat() {
    return kFormat;
}

Pixel Bitmap::At(int x, int y) const {
    const uint8_t* pixel = data() + Offset(x, y);
    return {pixel[0], pixel[1], pixel[2], pixel[3]};
}

void Bitmap::Set(int x, int y, Pixel pixel) {
    const uint8_t bytes[] = {pixel.r, pixel.g, pixel.b, pixel.a};
    std::memcpy(data() + Offset(x, y), bytes, sizeof bytes);
}

Bitmap Bitmap::Cropped(const PixelRect& area) const {
    Bitmap part(area.width, area.height);
    // Shifts the whole picture so that the area's corner lands on (0, 0), and SDL clips the rest.
    // An area may therefore reach beyond the picture.
    Copy(View(*this).get(), -area.x, -area.y, part);
    return part;
}

Bitmap Bitmap::Resized(int width, int height) const {
    Bitmap resized(width, height);
    // The stretch needs the same format on both sides, which two views have.
    SDL_SoftStretchLinear(View(*this).get(), nullptr, View(resized).get(), nullptr);
    return resized;
}

Bitmap Bitmap::Extruded() const {
    Bitmap out(m_Width + 2, m_Height + 2);
    for (int y = 0; y < out.m_Height; ++y) {
        // Clamping repeats the first and last rows: a picture 2 high gives 4 rows, taken from rows
        // 0, 0, 1 and 1. The corners come from the ends of those rows.
        const uint8_t* from = data() + Offset(0, std::clamp(y - 1, 0, m_Height - 1));
        uint8_t* to = out.data() + out.Offset(0, y);
        std::memcpy(to, from, 4);
        std::memcpy(to + 4, from, pitch());
        std::memcpy(to + 4 + pitch(), from + pitch() - 4, 4);
    }
    return out;
}

/// Rounds down, as SDL's own premultiplying does, which takes only its own byte order.
void Bitmap::Premultiply() {
    for (uint8_t *pixel = data(), *end = pixel + m_Bytes.size(); pixel != end; pixel += 4) {
        const int alpha = pixel[3];
        // A value of 200 at alpha 128 becomes 25600 / 255 = 100; `Unpremultiply` brings it back as
        // 199, so a round trip can lose a little.
        for (int i = 0; i < 3; ++i) pixel[i] = static_cast<uint8_t>(pixel[i] * alpha / 255);
    }
}

void Bitmap::Unpremultiply() {
    for (uint8_t *pixel = data(), *end = pixel + m_Bytes.size(); pixel != end; pixel += 4) {
        const int alpha = pixel[3];
        // Zero alpha would divide by zero, and full alpha changes nothing.
        if (alpha == 0 || alpha == 255) continue;
        // A colour above its alpha would not fit a byte: 200 at alpha 100 gives 510, which is held
        // to 255.
        for (int i = 0; i < 3; ++i) pixel[i] = static_cast<uint8_t>(std::min(255, pixel[i] * 255 / alpha));
    }
}

}  // namespace Engine
