#pragma once

#include <optional>
#include <span>
#include <string>

#include "engine/render/atlas/bitmap.h"

namespace Engine {

/// Pixels in video memory, with premultiplied alpha. Making one starts video.
class VideoTexture {
public:
    enum class Use { Picture, Target };

    VideoTexture(int width, int height, Use use = Use::Picture);
    ~VideoTexture();
    VideoTexture(const VideoTexture&) = delete;
    VideoTexture& operator=(const VideoTexture&) = delete;

    void Upload(int x, int y, const Bitmap& premultiplied);
    /// An upload must follow: until one, the back end mistakes which texture is bound and draws with the wrong one.
    void TurnSmoothingOff();

private:
    friend class Video;
    void* m_Handle;
};

/// A position in the target's pixels, a premultiplied colour, and a place in the texture.
struct VideoVertex {
    float x, y;
    Pixel color;
    float u, v;
};

/// The video back end, and all that the rest of the engine knows of it. It starts with the window or, when there
/// is none, off screen the first time something is drawn; it ends with the process.
class Video {
public:
    /// The window may be made no smaller, by the user or by the program.
    static constexpr PixelSize kSmallestWindow{180, 320};
    /// No side of the drawable area grows past this, however the window is sized: the driver fails on a larger one.
    static constexpr int kLargestWindowSide = 8192;

    /// Throws one clear line when there is no display or no OpenGL.
    static void OpenWindow(const std::string& title, std::optional<PixelSize> size);
    static bool isStarted();

    /// The window's drawable area. High-density displays have `pixelDensity` pixels to a pointer coordinate.
    static PixelSize windowPixels();
    /// Shrinks a window that was made larger than `kLargestWindowSide` allows, which a window manager that ignores the
    /// largest size lets happen. For each change of the window's size, before it is drawn.
    static void CapWindow();
    /// For each message of the window system: grants a size that another program asks for the window, up to the
    /// largest. `message` is SDL's.
    static void OnSystemMessage(const void* message);
    static float pixelDensity();

    /// Null is the window.
    static void SetTarget(VideoTexture* target);
    static void Clear(Pixel color);
    static void Draw(const VideoTexture& texture, const PixelRect& clip, std::span<const VideoVertex> vertices,
                     std::span<const int> indices);
    /// From the current target, premultiplied.
    static Bitmap Read(const PixelRect& area);
    static void Present();
};

}  // namespace Engine
