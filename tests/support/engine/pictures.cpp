/*
 * Makes plain bitmaps and wraps pictures into sprite files, each a raw header followed at once by
 * the picture's bytes.
 */
#include "support/engine/pictures.h"

#include "engine/render/atlas/packed_picture.h"

namespace Testing {

using namespace Engine;

Bitmap Filled(int width, int height, Pixel color) {
    Bitmap dot(1, 1);
    dot.Set(0, 0, color);
    return dot.Extruded().Resized(width, height);
}

namespace {

std::string WithHeader(SpriteHeader header, const std::string& picture) {
    // Overwrites whatever length the caller put in, so that the header agrees with the bytes
    // behind it.
    header.pictureBytes = static_cast<uint32_t>(picture.size());
    return std::string(reinterpret_cast<const char*>(&header), sizeof header) + picture;
}

}  // namespace

std::string SpriteFile(SpriteHeader header, const Bitmap& picture) {
    return WithHeader(header, picture.EncodePng());
}

std::string PackedSpriteFile(SpriteHeader header, Bitmap picture) {
    picture.Premultiply();
    return WithHeader(header, PackedPicture::Pack(picture));
}

}  // namespace Testing
