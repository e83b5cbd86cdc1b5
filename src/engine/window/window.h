#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "engine/render/atlas/bitmap.h"

namespace Engine {

class Runtime;

/// The desktop window, which stands in for the phone: it feeds `Input` and `Screen`, tells the runtime of pause and
/// focus, and paces the frames. A process has at most one.
///
///     while (window.PollEvents(runtime)) {
///         runtime.Frame();
///         window.Present();
///     }
class Window {
public:
    /// Without a size it is a portrait that fits the desktop. Throws one clear line when there is no display.
    explicit Window(const std::string& title, std::optional<PixelSize> size = {});
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// False when it is time to quit: the window was closed, SIGINT, SIGTERM, SIGQUIT or SIGHUP came (the last when
    /// the terminal that started the game closes), or the game asked. While the window is minimised the runtime is
    /// paused and this does not return.
    bool PollEvents(Runtime& runtime);
    /// Draws the scene, shows it, and sleeps until the next frame is due. The first time, it says so in the log,
    /// which is how start-up is timed.
    void Present();

    /// Frames a second; 60 unless set. Zero or less does not wait at all.
    static void SetTargetFrameRate(int rate) { s_TargetFrameRate = rate; }
    /// Keeps the screen saver away while the window is open.
    static void SetKeepsScreenAwake(bool keep);

private:
    static inline int s_TargetFrameRate = 60;

    std::chrono::steady_clock::time_point m_NextFrame;
    bool m_HasPresented = false;
};

}  // namespace Engine
