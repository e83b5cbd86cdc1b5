#pragma once

#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/input/key.h"

namespace Engine {

/// A key going down or repeating, or else some typed text.
struct Keystroke {
    Key key = Key::None;
    std::string text;
};

/// The finger, which is the left mouse button, and the keyboard, as they stand in this frame.
///
/// The window, playtest and tests all post events, and each frame takes as many as it can without hiding one behind
/// another. So a press, a move and a release posted together take three frames, and the quickest tap is still seen.
namespace Input {

/// In logical screen pixels. It may lie outside the screen during a drag.
Vec2 pointerPosition();
bool isPointerDown();
bool wasPointerPressed();
bool wasPointerReleased();
/// Notches turned in this frame; y is positive away from the user.
Vec2 wheel();

bool IsKeyHeld(Key key);
bool WasKeyPressed(Key key);
bool WasKeyReleased(Key key);
/// Like `WasKeyPressed`, but whoever asks later in the frame does not see the press.
bool ConsumeKeyPress(Key key);
/// What a text field should apply in this frame, in order.
const std::vector<Keystroke>& keystrokes();

void PostPointerMove(Vec2 position);
void PostPointerDown(Vec2 position);
void PostPointerUp(Vec2 position);
void PostWheel(Vec2 notches);
/// For a key that is held already, this is a repeat.
void PostKeyDown(Key key);
void PostKeyUp(Key key);
void PostText(std::string text);
/// Down and up again.
void PostTap(Vec2 position);
void PostKeyPress(Key key);
/// Whether something posted still waits for a frame.
bool hasPending();

/// The runtime calls this first in every frame.
void BeginFrame();

}  // namespace Input
}  // namespace Engine
