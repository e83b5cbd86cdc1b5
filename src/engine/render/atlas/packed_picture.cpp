/*
 * Stores a picture as a raw header followed by one zstd frame, and restores it. The header stays
 * uncompressed, so the tag and size can be read from the first bytes alone. Unpacking checks the
 * tag, the sides and the frame's stated size, in that order, before it decompresses straight into
 * the bitmap.
 */
#include "engine/render/atlas/packed_picture.h"

#include <cstdint>
#include <cstring>
#include <stdexcept>

#include <zstd.h>

namespace Engine::PackedPicture {
namespace {

/// The second kind holds its bytes in the order of `Bitmap`, red first; the first, now refused, held blue first.
constexpr std::string_view kTag = "TPX2";
/// Past this, packing gets slower for little gain; reading is as fast at any level.
constexpr int kLevel = 9;
/// As large as the atlas takes pictures of their own.
constexpr uint32_t kMaxSide = 16384;

// Copied to and from the bytes as it lies in memory, twelve bytes with the numbers in the
// machine's own byte order, so changing a field changes the format.
struct Header {
    char tag[4];
    uint32_t width, height;
};

}  // namespace

bool Is(std::string_view bytes) {
    return bytes.starts_with(kTag);
}

std::optional<PixelSize> SizeOf(std::string_view bytes) {
    Header header{};
    // The tag proves only four bytes, and the copy below reads twelve.
    if (!Is(bytes) || bytes.size() < sizeof header) return std::nullopt;
    std::memcpy(&header, bytes.data(), sizeof header);
    if (header.width > kMaxSide || header.height > kMaxSide) return std::nullopt;
    return PixelSize{static_cast<int>(header.width), static_cast<int>(header.height)};
}

std::string Pack(const Bitmap& premultiplied) {
    Header header{};
    kTag.copy(header.tag, sizeof header.tag);
    header.width = static_cast<uint32_t>(premultiplied.width());
    header.height = static_cast<uint32_t>(premultiplied.height());
    const size_t pixelBytes = size_t{4} * header.width * header.height;

    // Room for the worst case, as noise can outgrow its pixels when packed; the resize below cuts
    // off the rest.
    std::string bytes(sizeof header + ZSTD_compressBound(pixelBytes), '\0');
    std::memcpy(bytes.data(), &header, sizeof header);
    const size_t packed = ZSTD_compress(bytes.data() + sizeof header, bytes.size() - sizeof header,
                                        premultiplied.data(), pixelBytes, kLevel);
    if (ZSTD_isError(packed))
        throw std::runtime_error(std::string("Cannot pack the picture: ") + ZSTD_getErrorName(packed));
    bytes.resize(sizeof header + packed);
    return bytes;
}

Bitmap Unpack(std::string_view bytes) {
    Header header{};
    if (!Is(bytes) || bytes.size() < sizeof header) throw std::runtime_error("Not a packed picture");
    std::memcpy(&header, bytes.data(), sizeof header);
    bytes.remove_prefix(sizeof header);
    if (header.width > kMaxSide || header.height > kMaxSide)
        throw std::runtime_error("The packed picture is too large");

    Bitmap picture(static_cast<int>(header.width), static_cast<int>(header.height));
    const size_t pixelBytes = size_t{4} * header.width * header.height;
    // zstd reports an unknown or unreadable size as a value near the top of 64 bits, which no
    // picture within the limit reaches, so those are refused here too.
    if (ZSTD_getFrameContentSize(bytes.data(), bytes.size()) != pixelBytes) {
        throw std::runtime_error("The packed picture does not match its size");
    }
    const size_t unpacked = ZSTD_decompress(picture.data(), pixelBytes, bytes.data(), bytes.size());
    if (ZSTD_isError(unpacked) || unpacked != pixelBytes) throw std::runtime_error("The packed picture is damaged");
    return picture;
}

}  // namespace Engine::PackedPicture
