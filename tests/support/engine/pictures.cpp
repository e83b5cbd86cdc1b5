#include "support/engine/pictures.h"

namespace Testing {

using namespace Engine;

Bitmap Filled(int width, int height, Pixel color) {
    Bitmap dot(1, 1);
    dot.Set(0, 0, color);
    return dot.Extruded().Resized(width, height);
}

std::string SpriteFile(SpriteHeader header, const Bitmap& picture) {
    const std::string png = picture.EncodePng();
    header.pngBytes = static_cast<uint32_t>(png.size());
    return std::string(reinterpret_cast<const char*>(&header), sizeof header) + png;
}

}  // namespace Testing
