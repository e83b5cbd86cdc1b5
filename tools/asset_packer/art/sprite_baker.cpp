/*
 * Bakes SVG files into one file for each sprite name, holding a header and a packed picture for
 * every language of the sprite. The drawings are read and sorted first, then rendered on several
 * threads with a cache of PNG files on disk, and at last joined in order. The joining relies on
 * that sorting, and on each picture having the same index as its drawing.
 */
#include "sprite_baker.h"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <future>
#include <sstream>
#include <stdexcept>
#include <thread>
#include <tuple>

#include <fmt/core.h>
#include <unistd.h>

#include "drawing.h"
#include "engine/render/atlas/bitmap.h"
#include "engine/render/atlas/packed_picture.h"

namespace Packer {
namespace {

namespace fs = std::filesystem;

// The name is made of a hash of the SVG text and the pixel size, so a changed drawing misses the
// cache instead of finding an old picture.
std::string CachedPng(const Drawing& drawing, const fs::path& cacheFolder) {
    const fs::path file = cacheFolder / fmt::format("{:016x}-{}x{}.png", std::hash<std::string>()(drawing.svg),
                                                    drawing.pixelWidth, drawing.pixelHeight);
    // Inserting a buffer that yields no characters sets the fail bit, so a missing file and an
    // empty one both lead on to rendering.
    if (std::ostringstream cached; cached << std::ifstream(file, std::ios::binary).rdbuf()) return cached.str();

    // Renamed into place, so that an interrupted build leaves no half picture for the next one to trust.
    std::string png = RenderPng(drawing);
    // The thread id keeps two threads that render the same drawing from writing into one file.
    const fs::path partial = fmt::format("{}.{}", file.string(), gettid());
    // The flush brings write errors to light before the rename. If writing fails, only the cache
    // entry is lost and the picture is still returned.
    if (std::ofstream(partial, std::ios::binary) << png << std::flush) fs::rename(partial, file);
    return png;
}

/// The picture as the game reads it, premultiplied by the engine's own code, so that its pixels are exactly those
/// that decoding the PNG in the game would give.
std::string Packed(const std::string& png) {
    Engine::Bitmap picture = Engine::Bitmap::Decode(png);
    picture.Premultiply();
    return Engine::PackedPicture::Pack(picture);
}

std::vector<std::string> RenderAll(const std::vector<Drawing>& drawings, const fs::path& cacheFolder) {
    // Full size from the start, so that each thread writes to an element of its own and needs no
    // lock.
    std::vector<std::string> pictures(drawings.size());
    std::atomic<size_t> next = 0;
    const auto work = [&] {
        for (size_t i = next++; i < drawings.size(); i = next++) {
            pictures[i] = Packed(CachedPng(drawings[i], cacheFolder));
        }
    };
    // hardware_concurrency may return 0, and then one worker is needed all the same. Declared
    // last, the futures are destroyed first and wait for their threads, so the locals outlive the
    // workers even if get() below rethrows an error.
    std::vector<std::future<void>> workers(std::max(1u, std::thread::hardware_concurrency()));
    for (auto& worker : workers) worker = std::async(std::launch::async, work);
    for (auto& worker : workers) worker.get();
    return pictures;
}

/// Sorted by name, with each sprite's default language first.
std::vector<Drawing> ReadAll(const std::vector<fs::path>& svgFiles) {
    std::vector<Drawing> drawings;
    for (const fs::path& file : svgFiles) std::ranges::move(ReadDrawings(file), std::back_inserter(drawings));
    // An empty language is made of zero bytes and sorts before any letters, which puts the default
    // first.
    const auto key = [](const Drawing& drawing) { return std::tie(drawing.name, drawing.header.language); };
    std::ranges::sort(drawings, {}, key);
    // Sorting has put equal keys side by side, so comparing neighbours finds every duplicate.
    if (const auto twin = std::ranges::adjacent_find(drawings, {}, key); twin != drawings.end()) {
        throw std::runtime_error(
            fmt::format("{}: {} is also in {}", twin[0].file.string(), twin->name, twin[1].file.string()));
    }
    return drawings;
}

}  // namespace

std::vector<BakedFile> BakeSprites(const std::vector<fs::path>& svgFiles, const fs::path& cacheFolder) {
    fs::create_directories(cacheFolder);
    const std::vector<Drawing> drawings = ReadAll(svgFiles);
    const std::vector<std::string> pictures = RenderAll(drawings, cacheFolder);

    std::vector<BakedFile> files;
    for (size_t i = 0; i < drawings.size(); ++i) {
        const std::string name = drawings[i].name + ".sprite";
        Engine::SpriteHeader header = drawings[i].header;
        // A default language opens a new file, and translations join the last one. With Coin,
        // Coin.pt and Gem.pt, Coin.sprite gets two pictures; Gem.pt then finds Coin.sprite as the
        // last file and is refused.
        if (header.language[0] == '\0') {
            files.push_back({name, {}});
        } else if (files.empty() || files.back().name != name) {
            throw std::runtime_error(
                fmt::format("{}: {} has no default language", drawings[i].file.string(), drawings[i].name));
        }
        header.pictureBytes = static_cast<uint32_t>(pictures[i].size());
        // The header is written as it lies in memory, so changing its fields or their order
        // changes the file format.
        files.back().bytes.append(reinterpret_cast<const char*>(&header), sizeof header).append(pictures[i]);
    }
    return files;
}

}  // namespace Packer
