#pragma once

#include "engine/base/event.h"

namespace Engine {

/// The running engine. While one exists there is a scene, and `Frame` moves everything in it one step on. There is
/// at most one at a time; whoever owns it (the window's loop, playtest, a test) decides when frames happen.
class Runtime {
public:
    /// Registers the engine's components and asset kinds, and starts the frame clock.
    Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    /// Quits, if that has not happened yet, and destroys the scene.
    ~Runtime();

    /// One step of everything but drawing, as long as the platform clock says the last frame took.
    void Frame();

    /// These tell every active component, when the state changes. Pausing and quitting then save the preferences.
    void SetPaused(bool paused);
    void SetFocused(bool focused);
    void Quit();
    bool isPaused() const { return m_IsPaused; }

    /// Asks the owner of the runtime to quit after this frame.
    static void RequestQuit() { s_IsQuitRequested = true; }
    static bool isQuitRequested() { return s_IsQuitRequested; }

    /// Whoever runs work on another thread adds a listener that blocks until that work is done, without delivering
    /// its results. Playtest and tests fire it after each frame, so that results arrive in the same frame every run.
    static Event<>& onAwaitBackgroundWork();

private:
    static inline bool s_IsQuitRequested = false;
    bool m_IsPaused = false;
    bool m_IsFocused = true;
    bool m_HasQuit = false;
};

}  // namespace Engine
