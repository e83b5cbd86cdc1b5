#pragma once

#include <optional>
#include <span>
#include <string>

#include "engine/render/bitmap.h"

namespace Engine {

/// Pixels in video memory, with premultiplied alpha. Making one starts video.
class DeviceTexture {
public:
    enum class Use { Picture, Target };

    DeviceTexture(int width, int height, Use use = Use::Picture);
    ~DeviceTexture();
    DeviceTexture(const DeviceTexture&) = delete;
    DeviceTexture& operator=(const DeviceTexture&) = delete;

    void Upload(int x, int y, const Bitmap& premultiplied);

private:
    friend class Device;
    void* m_Handle;
};

/// A position in the target's pixels, a premultiplied colour, and a place in the texture.
struct DeviceVertex {
    float x, y;
    Pixel color;
    float u, v;
};

/// The video back end, and all that the rest of the engine knows of it. It starts with the window or, when there
/// is none, off screen the first time something is drawn; it ends with the process.
class Device {
public:
    /// Throws one clear line when there is no display or no OpenGL.
    static void OpenWindow(const std::string& title, std::optional<PixelSize> size);
    static bool isStarted();

    /// The window's drawable area. High-density displays have `pixelDensity` pixels to a pointer coordinate.
    static PixelSize windowPixels();
    static float pixelDensity();

    /// Null is the window.
    static void SetTarget(DeviceTexture* target);
    static void Clear(Pixel color);
    static void Draw(const DeviceTexture& texture, const PixelRect& clip, std::span<const DeviceVertex> vertices,
                     std::span<const int> indices);
    /// From the current target, premultiplied.
    static Bitmap Read(const PixelRect& area);
    static void Present();
};

}  // namespace Engine
