/*
 * Starts a half-second delay when the pointer goes down and stops it when the pointer goes up, so
 * onLongPress fires only if the hold outlasts it.
 */
#include "game/economy/prize_cup/long_press_button.h"

#include "core/time/delay_extensions.h"

namespace Tallowin::Game {
namespace {

constexpr float kHoldSeconds = 0.5f;

}  // namespace

void LongPressButton::OnPointerDown(const PointerEvent& event) {
    Button::OnPointerDown(event);
    // An unusable button starts no delay.
    if (IsUsable()) m_Hold = CustomExtensions::CallWithDelay(*this, {this, [this] { onLongPress(); }}, kHoldSeconds);
}

void LongPressButton::OnPointerUp(const PointerEvent& event) {
    Button::OnPointerUp(event);
    StopRoutine(m_Hold);
}

}  // namespace Tallowin::Game
