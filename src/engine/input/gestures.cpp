/*
 * Turns the frame's pointer state into touch events for the world. `Dispatch` reads `Input`,
 * remembers where the touch began, and calls either the down or the up listeners; the start
 * position, the suspension and the UI test are kept in statics between frames.
 */
#include "engine/input/gestures.h"

#include <algorithm>

#include "engine/base/guard.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"

namespace Engine {
namespace {

Event<const Gesture&> s_OnTouchDown, s_OnTouchUp;
bool (*s_OverUITest)(Vec2) = nullptr;
Vec2 s_StartPosition;
bool s_IsSuspended = false;

}  // namespace

bool Gesture::IsOverUIElement() const {
    // With a width of 1080, x = -20 becomes 1 and x = 1100 becomes 1079.
    const Vec2 onScreen{std::clamp(position.x, 1.f, Screen::width() - 1),
                        std::clamp(position.y, 1.f, Screen::height() - 1)};
    return s_OverUITest && s_OverUITest(onScreen);
}

Event<const Gesture&>& Gestures::onTouchDown() {
    return s_OnTouchDown;
}

Event<const Gesture&>& Gestures::onTouchUp() {
    return s_OnTouchUp;
}

void Gestures::SetOverUITest(bool (*test)(Vec2)) {
    s_OverUITest = test;
}

void Gestures::SetSuspended(bool suspended) {
    s_IsSuspended = suspended;
}

void Gestures::Dispatch() {
    // On the release frame the pointer is already up, so the last test lets that frame through to
    // `onTouchUp`.
    if (s_IsSuspended || (!Input::isPointerDown() && !Input::wasPointerReleased())) return;
    if (Input::wasPointerPressed()) s_StartPosition = Input::pointerPosition();
    const Gesture gesture{Input::pointerPosition(), s_StartPosition};
    const auto& event = Input::isPointerDown() ? s_OnTouchDown : s_OnTouchUp;
    event.ForEach([&](const auto& listener) { Guarded([&] { listener(gesture); }); });
}

}  // namespace Engine
