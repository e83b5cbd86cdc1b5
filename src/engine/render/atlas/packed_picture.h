#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/render/atlas/bitmap.h"

namespace Engine {

/// Premultiplied pixels as video memory takes them, compressed without loss: how the packer stores the art of
/// sprites. Reading one back takes a sixth to a tenth of the time of decoding the same picture from PNG, and
/// needs no premultiplying, so a popup's art is ready within its first drawn frame. A packed picture is a short header
/// (a tag, the width and the height) and then the compressed rows.
namespace PackedPicture {

/// True when the bytes begin as a packed picture does; `Unpack` may still find them damaged.
bool Is(std::string_view bytes);

/// The size that the header gives, without reading the rest; nothing for bytes too short to hold a header.
std::optional<PixelSize> SizeOf(std::string_view bytes);

std::string Pack(const Bitmap& premultiplied);
/// Throws on bytes that are not a whole packed picture.
Bitmap Unpack(std::string_view bytes);

}  // namespace PackedPicture
}  // namespace Engine
