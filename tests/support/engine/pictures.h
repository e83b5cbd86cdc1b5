#pragma once

#include <string>

#include "engine/render/atlas/bitmap.h"
#include "engine/render/atlas/sprite_header.h"

namespace Testing {

Engine::Bitmap Filled(int width, int height, Engine::Pixel color);

/// The bytes of a `.sprite` file, for `AddAsset`. Append another for each further language.
std::string SpriteFile(Engine::SpriteHeader header, const Engine::Bitmap& picture);
/// The same with the picture packed, as the packer writes it.
std::string PackedSpriteFile(Engine::SpriteHeader header, Engine::Bitmap picture);

}  // namespace Testing
