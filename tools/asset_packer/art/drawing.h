#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/render/atlas/sprite_header.h"

namespace Packer {

/// One sprite in one language, as an SVG document that stands alone.
struct Drawing {
    std::filesystem::path file;
    std::string name;
    Engine::SpriteHeader header;
    int pixelWidth = 0, pixelHeight = 0;
    std::string svg;
};

/// The drawing in `Name.svg` or `Name.pt.svg`, or, when the root has `data-sheet`, one for each `<svg id="Name">`
/// directly below it. docs/art.md lists the attributes.
std::vector<Drawing> ReadDrawings(const std::filesystem::path& file);

/// Safe to call from several threads.
std::string RenderPng(const Drawing& drawing);

}  // namespace Packer
