/*
 * Turns SDL events into posts to Input, changes to Screen and the pause and focus of the runtime,
 * and paces the frames. PollEvents drains the SDL queue through OnEvent, which sorts by type, and
 * then decides whether to quit, go on or wait. Present draws, shows the picture and sleeps until
 * the deadline in m_NextFrame. Signals arrive by way of s_WasSignalled, which PollEvents reads
 * after the queue is empty.
 */
#include "engine/window/window.h"

#include <algorithm>
#include <atomic>
#include <csignal>
#include <memory>
#include <thread>
#include <utility>

#include <SDL.h>

#include "engine/input/input.h"
#include "engine/render/rendering.h"
#include "engine/render/screen.h"
#include "engine/render/video.h"
#include "engine/runtime.h"
#include "platform/console.h"
#include "platform/device.h"

namespace Engine {
namespace {

constexpr std::chrono::milliseconds kMinimisedPollInterval{50};

// Set from a signal handler, where little more than writing a flag is allowed.
std::atomic<bool> s_WasSignalled = false;

void FitScreen() {
    // Capped before the size is read, so that Screen gets the size that holds afterwards.
    Video::CapWindow();
    const PixelSize size = Video::windowPixels();
    Screen::SetWindowSize(size.width, size.height);
}

std::string ReadClipboard() {
    // SDL hands over memory that must go back through SDL_free; the string is copied out before
    // the pointer releases it.
    return std::unique_ptr<char, decltype(&SDL_free)>(SDL_GetClipboardText(), SDL_free).get();
}

Vec2 ScreenPoint(int x, int y) {
    // The half aims at the middle of a window point: at a density of 2, x = 10 becomes 21, the
    // centre of the span from 20 to 22.
    return Screen::FromWindow(Vec2{x + 0.5f, y + 0.5f} * Video::pixelDensity());
}

void OnButton(const SDL_MouseButtonEvent& event) {
    if (event.button != SDL_BUTTON_LEFT) return;
    const Vec2 point = ScreenPoint(event.x, event.y);
    // A release counts wherever it happens, or a touch that began inside and left the screen would
    // never end.
    if (event.state == SDL_RELEASED) {
        Input::PostPointerUp(point);
    } else if (Screen::rect().Contains(point)) {
        Input::PostPointerDown(point);
    }
}

void OnKey(const SDL_KeyboardEvent& event) {
    // The keypad's Enter has a key name of its own, so it is turned into Return before the name is
    // parsed.
    const SDL_Keycode code = event.keysym.sym == SDLK_KP_ENTER ? SDLK_RETURN : event.keysym.sym;
    const std::optional<Key> key = ParseKey(SDL_GetKeyName(code));
    if (!key) return;
    if (event.state == SDL_PRESSED) {
        Input::PostKeyDown(*key);
    } else {
        Input::PostKeyUp(*key);
    }
}

void OnWindow(const SDL_WindowEvent& event, Runtime& runtime) {
    switch (event.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED: return FitScreen();
        case SDL_WINDOWEVENT_MINIMIZED: return runtime.SetPaused(true);
        // A minimised window can come back in more than one way, so each of these lifts the pause.
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED: return runtime.SetPaused(false);
        case SDL_WINDOWEVENT_FOCUS_GAINED: return runtime.SetFocused(true);
        case SDL_WINDOWEVENT_FOCUS_LOST: return runtime.SetFocused(false);
    }
}

void OnEvent(const SDL_Event& event, Runtime& runtime) {
    switch (event.type) {
        case SDL_QUIT: return Runtime::RequestQuit();
        case SDL_WINDOWEVENT: return OnWindow(event.window, runtime);
        case SDL_SYSWMEVENT: return Video::OnSystemMessage(event.syswm.msg);
        case SDL_MOUSEMOTION: return Input::PostPointerMove(ScreenPoint(event.motion.x, event.motion.y));
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return OnButton(event.button);
        case SDL_MOUSEWHEEL: return Input::PostWheel({event.wheel.preciseX, event.wheel.preciseY});
        case SDL_KEYDOWN:
        case SDL_KEYUP: return OnKey(event.key);
        case SDL_TEXTINPUT: return Input::PostText(event.text.text);
    }
}

}  // namespace

Window::Window(const std::string& title, std::optional<PixelSize> size) {
    for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) std::signal(signal, [](int) { s_WasSignalled = true; });
    Video::OpenWindow(title, size);
    FitScreen();
    Platform::Device::SetBackend({.getClipboard = ReadClipboard,
                                  .setClipboard = [](const std::string& text) { SDL_SetClipboardText(text.c_str()); }});
}

bool Window::PollEvents(Runtime& runtime) {
    while (true) {
        for (SDL_Event event; SDL_PollEvent(&event);) OnEvent(event, runtime);
        // Tested before the pause, so that a minimised window can still be quit.
        if (s_WasSignalled || Runtime::isQuitRequested()) return false;
        if (!runtime.isPaused()) return true;
        std::this_thread::sleep_for(kMinimisedPollInterval);
    }
}

void Window::SetKeepsScreenAwake(bool keep) {
    keep ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

void Window::Present() {
    Rendering::DrawFrame();
    Video::Present();
    if (!std::exchange(m_HasPresented, true)) Platform::Console::Info("The first picture is on the screen");
    // Also keeps a rate of zero out of the division below.
    if (s_TargetFrameRate <= 0) return;

    // Deadlines follow each other, so that oversleeping does not add up; a late frame is not made up for.
    const auto interval = std::chrono::nanoseconds(std::chrono::seconds(1)) / s_TargetFrameRate;
    // At 60 a second the interval is about 16.7 ms. With a deadline at 100 and a wake-up at 101,
    // the next is 116.7, not 117.7; if that frame is only done at 130, the deadline becomes 130
    // and there is no sleep.
    m_NextFrame = std::max(m_NextFrame + interval, std::chrono::steady_clock::now());
    std::this_thread::sleep_until(m_NextFrame);
}

}  // namespace Engine
