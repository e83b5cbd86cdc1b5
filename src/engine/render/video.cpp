/*
 * Owns the one SDL window and renderer, and wraps textures, drawing, reading back and presenting
 * around them. OpenWindow starts video with a visible window; otherwise the first call that goes
 * through Started does so off screen. Clearing, drawing and reading act on the target that
 * SetTarget chose last. The window's size is held under a limit by CapWindow and, on X, by
 * answering redirected resize requests.
 */
#include "engine/render/video.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include <SDL.h>
#include <SDL_syswm.h>

/// Read by the leak sanitizer: the desktop bus library loses a buffer of its own whenever a window opens.
extern "C" const char* __lsan_default_suppressions() {  // NOLINT(bugprone-reserved-identifier)
    return "leak:libdbus-1";
}

namespace Engine {
namespace {

constexpr PixelSize kLargestDefault{720, 1280};

SDL_Window* s_Window = nullptr;
SDL_Renderer* s_Renderer = nullptr;

[[noreturn]] void Fail(const std::string& what) {
    throw std::runtime_error(what + " (" + SDL_GetError() + ")");
}

/// Takes every texture with it. The window is left to the system: destroying it unloads the driver, whose caches
/// then look like leaks.
void Stop() {
    // SDL frees the renderer's textures along with it, so the handles in any VideoTexture still
    // alive are dead from here on.
    SDL_DestroyRenderer(s_Renderer);
    s_Renderer = nullptr;
}

/// `drivers` are tried in order, unless the environment names its own.
void StartVideo(const char* drivers) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Applies to textures made after it; TurnSmoothingOff overrides it for a single one.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("There is no display to open the window on");
}

void StartRenderer(const std::string& title, PixelSize size, Uint32 flags) {
    // Must come before the window, whose OpenGL format is chosen from these attributes. Flat
    // drawing needs no depth buffer.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    s_Window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height,
                                flags | SDL_WINDOW_OPENGL);
    if (s_Window) s_Renderer = SDL_CreateRenderer(s_Window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    // Covers a failed window as well, since the renderer is then still null.
    if (!s_Renderer) Fail("OpenGL is not available");
    std::atexit(Stop);
}

// Several methods call this once and then use s_Renderer directly, so the call has to stay the
// first in each of them.
SDL_Renderer* Started() {
    if (!s_Renderer) {
        StartVideo("offscreen");
        StartRenderer("", {1, 1}, SDL_WINDOW_HIDDEN);
    }
    return s_Renderer;
}

PixelSize SizeForDesktop() {
    SDL_Rect desktop;
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return kLargestDefault;
    // At most nine tenths of the desktop, rounded down to a multiple of 16 so that the width comes
    // out whole at 9:16. A desktop 1080 high gives 972, then 960, and a width of 540.
    const int height = std::min(kLargestDefault.height, desktop.h * 9 / 10) / 16 * 16;
    return {height * kLargestDefault.width / kLargestDefault.height, height};
}

/// On X, without a window manager, any program may resize the window, and the driver takes the new size at the next
/// frame, before the game hears of it. So the display passes such a resize to the game to grant instead. Elsewhere
/// `Video::CapWindow` shrinks the window again afterwards.
void RedirectResizes() {
    SDL_SysWMinfo info;
    // SDL reads this version to learn the layout of the struct, and refuses the call without it.
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(s_Window, &info) || info.subsystem != SDL_SYSWM_X11) return;
    Display* display = info.info.x11.display;
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, info.info.x11.window, &attributes)) return;
    // Another client may hold the redirection already; the display then refuses, which would end the process.
    static bool s_IsRefused = false;
    // Xlib takes a plain function here, so the lambda can capture nothing and the flag has to be
    // static.
    const auto previous = XSetErrorHandler([](Display*, XErrorEvent*) {
        s_IsRefused = true;
        return 0;
    });
    // This call replaces the mask, so the events that SDL selected are passed in again.
    XSelectInput(display, info.info.x11.window, attributes.your_event_mask | ResizeRedirectMask);
    // Xlib queues requests, and errors come back later. Waiting here brings a refusal in while the
    // temporary handler is still installed; otherwise it would reach the previous one.
    XSync(display, False);
    XSetErrorHandler(previous);
    // SDL leaves these events off by default; they carry the raw X events that OnSystemMessage
    // reads.
    if (!s_IsRefused) SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
}

SDL_Texture* Native(void* handle) {
    return static_cast<SDL_Texture*>(handle);
}

SDL_Rect Native(const PixelRect& rect) {
    return {rect.x, rect.y, rect.width, rect.height};
}

}  // namespace

VideoTexture::VideoTexture(int width, int height, Use use) {
    const int access = use == Use::Target ? SDL_TEXTUREACCESS_TARGET : SDL_TEXTUREACCESS_STATIC;
    m_Handle = SDL_CreateTexture(Started(), Bitmap::sdlFormat(), access, width, height);
    if (!m_Handle) Fail("Cannot make a texture");
    // The source is added as it is, and what lies below is scaled by 1 - alpha. Half-transparent
    // white is stored as 0.5 and gives 0.5 over black; the usual alpha blending would multiply by
    // alpha again and give 0.25.
    const SDL_BlendMode premultiplied =
        SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                   SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    SDL_SetTextureBlendMode(Native(m_Handle), premultiplied);
}

VideoTexture::~VideoTexture() {
    // A texture that outlives Stop finds no renderer, and its handle has been freed already.
    if (s_Renderer) SDL_DestroyTexture(Native(m_Handle));
}

void VideoTexture::Upload(int x, int y, const Bitmap& premultiplied) {
    const SDL_Rect place{x, y, premultiplied.width(), premultiplied.height()};
    SDL_UpdateTexture(Native(m_Handle), &place, premultiplied.data(), premultiplied.pitch());
}

void VideoTexture::TurnSmoothingOff() {
    SDL_SetTextureScaleMode(Native(m_Handle), SDL_ScaleModeNearest);
}

void Video::OpenWindow(const std::string& title, std::optional<PixelSize> size) {
    // X is tried first even on a Wayland desktop, and Wayland itself is the fallback.
    StartVideo(std::getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    StartRenderer(title, size.value_or(SizeForDesktop()), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_SetWindowMinimumSize(s_Window, Video::kSmallestWindow.width, Video::kSmallestWindow.height);
    // The system may have opened the window larger than asked, so it is capped before the first
    // frame.
    CapWindow();
    RedirectResizes();
}

void Video::OnSystemMessage(const void* message) {
    const auto& system = *static_cast<const SDL_SysWMmsg*>(message);
    // The subsystem is checked first because `msg` is a union, whose `x11` member holds nothing
    // useful elsewhere.
    if (system.subsystem != SDL_SYSWM_X11 || system.msg.x11.event.type != ResizeRequest) return;
    const XResizeRequestEvent& request = system.msg.x11.event.xresizerequest;
    // The redirected resize has not happened yet; this call carries it out, with each side clamped
    // to the allowed range.
    XResizeWindow(request.display, request.window, std::clamp(request.width, kSmallestWindow.width, kLargestWindowSide),
                  std::clamp(request.height, kSmallestWindow.height, kLargestWindowSide));
}

void Video::CapWindow() {
    const PixelSize drawable = windowPixels();
    const float density = pixelDensity();
    // The limit is in true pixels, but SDL sizes windows in its own units: at a density of 2, a
    // limit of 4000 pixels would be 2000 units. A density below 1 counts as 1.
    const int largest = static_cast<int>(static_cast<float>(kLargestWindowSide) / std::max(density, 1.0f));
    SDL_SetWindowMaximumSize(s_Window, largest, largest);
    if (std::max(drawable.width, drawable.height) <= kLargestWindowSide) return;
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(s_Window, &width, &height);
    // Each side is cut on its own, so one that is short enough keeps its length.
    SDL_SetWindowSize(s_Window, std::min(width, largest), std::min(height, largest));
}

bool Video::isStarted() {
    return s_Renderer != nullptr;
}

PixelSize Video::windowPixels() {
    PixelSize area;
    SDL_GL_GetDrawableSize(s_Window, &area.width, &area.height);
    return area;
}

float Video::pixelDensity() {
    int width = 0;
    SDL_GetWindowSize(s_Window, &width, nullptr);
    // A drawable 1440 wide in a window 720 wide gives 2. The max keeps a width of 0 from dividing
    // by zero.
    return static_cast<float>(windowPixels().width) / std::max(width, 1);
}

void Video::SetTarget(VideoTexture* target) {
    SDL_SetRenderTarget(Started(), target ? Native(target->m_Handle) : nullptr);
}

void Video::Clear(Pixel color) {
    SDL_SetRenderDrawColor(Started(), color.r, color.g, color.b, color.a);
    SDL_RenderClear(s_Renderer);
}

void Video::Draw(const VideoTexture& texture, const PixelRect& clip, std::span<const VideoVertex> vertices,
                 std::span<const int> indices) {
    // Vertices are passed to SDL without conversion. This compares sizes alone, so the members
    // must also keep the order and types of SDL_Vertex.
    static_assert(sizeof(VideoVertex) == sizeof(SDL_Vertex));
    const SDL_Rect scissor = Native(clip);
    // Set for every draw, so no clip carries over from the call before.
    SDL_RenderSetClipRect(Started(), &scissor);
    SDL_RenderGeometry(s_Renderer, Native(texture.m_Handle), reinterpret_cast<const SDL_Vertex*>(vertices.data()),
                       static_cast<int>(vertices.size()), indices.data(), static_cast<int>(indices.size()));
}

Bitmap Video::Read(const PixelRect& area) {
    Bitmap pixels(area.width, area.height);
    const SDL_Rect rect = Native(area);
    // Reads from the current target, so SetTarget has to come first.
    if (SDL_RenderReadPixels(Started(), &rect, Bitmap::sdlFormat(), pixels.data(), pixels.pitch()) != 0)
        Fail("Cannot read pixels");
    return pixels;
}

void Video::Present() {
    SDL_RenderPresent(Started());
}

}  // namespace Engine
