#pragma once

#include <string_view>

#include "engine/base/callback.h"
#include "engine/base/math.h"
#include "engine/input/key.h"
#include "game/prelude.h"

namespace Engine {
class Node;
class Runtime;
}  // namespace Engine

namespace Platform {
class ManualClock;
}

namespace Playtest {

using namespace Tallowin::Game;

/// Stands in for the person at the window: lets time pass, at 60 frames a second, and works finger and keys. What it
/// cannot do is a `std::runtime_error`.
class Player {
public:
    static constexpr double kFrameSeconds = 1.0 / 60;

    Player(Runtime& runtime, Platform::ManualClock& clock) : m_Runtime(runtime), m_Clock(clock) {}

    Platform::ManualClock& clock() { return m_Clock; }

    /// While the application is paused, time passes without frames.
    void Wait(double seconds);
    /// False when `seconds` pass first.
    bool WaitUntil(const Callback<bool()>& isDone, double seconds);

    void Touch(Vec2 screenPoint);
    /// Touches the middle of a node, which must be visible and uncovered there.
    void Tap(Node& target);
    void Drag(Vec2 from, Vec2 to);
    void Type(std::string_view text);
    void Press(Key key);
    /// As a phone does it: the focus goes with the pause.
    void SetPaused(bool paused);

private:
    void RunFrame();
    /// Runs the frames that take in what was posted, and one for the panels to answer.
    void DeliverInput();

    Runtime& m_Runtime;
    Platform::ManualClock& m_Clock;
};

}  // namespace Playtest
