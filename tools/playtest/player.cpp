#include "playtest/player.h"

#include <cmath>
#include <stdexcept>

#include "engine/input/input.h"
#include "engine/runtime.h"
#include "engine/scene/node.h"
#include "engine/ui/screen_space.h"
#include "platform/time/clock.h"
#include "ui/tools/ui_probe.h"

namespace Playtest {

void Player::Wait(double seconds) {
    WaitUntil([] { return false; }, seconds);
}

bool Player::WaitUntil(const Callback<bool()>& isDone, double seconds) {
    for (long left = std::lround(seconds / kFrameSeconds); left > 0 && !Runtime::isQuitRequested(); --left) {
        if (isDone()) return true;
        RunFrame();
    }
    return isDone();
}

void Player::Touch(Vec2 screenPoint) {
    Input::PostTap(screenPoint);
    DeliverInput();
}

void Player::Tap(Node& target) {
    if (const auto obstacle = UIProbe::WhyUntappable(target)) {
        throw std::runtime_error("cannot tap " + target.name() + ": " + *obstacle);
    }
    Touch(ScreenCenter(target));
}

void Player::Drag(Vec2 from, Vec2 to) {
    Input::PostPointerDown(from);
    Input::PostPointerMove(to);
    Input::PostPointerUp(to);
    DeliverInput();
}

void Player::Type(std::string_view text) {
    Input::PostText(std::string(text));
    DeliverInput();
}

void Player::Press(Key key) {
    Input::PostKeyPress(key);
    DeliverInput();
}

void Player::SetPaused(bool paused) {
    if (paused) m_Runtime.SetFocused(false);
    m_Runtime.SetPaused(paused);
    if (!paused) m_Runtime.SetFocused(true);
}

void Player::RunFrame() {
    m_Clock.Advance(kFrameSeconds);
    if (m_Runtime.isPaused()) return;
    m_Runtime.Frame();
    Runtime::onAwaitBackgroundWork()();
}

void Player::DeliverInput() {
    // Input for a paused application waits for it to resume.
    if (m_Runtime.isPaused()) return;
    while (Input::hasPending()) RunFrame();
    RunFrame();
}

}  // namespace Playtest
