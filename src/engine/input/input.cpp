/*
 * Queues posted events and, at each `BeginFrame`, applies them in order to the state that the
 * queries read. The first event that would hide an earlier one of the same frame stays at the
 * front, and everything behind it waits too, so order is kept. Position, button and held keys last
 * between frames; changes, wheel and keystrokes do not.
 */
#include "engine/input/input.h"

#include <bitset>
#include <deque>

namespace Engine::Input {
namespace {

struct Posted {
    enum class Kind { Move, Button, Wheel, Key, Text };

    Kind kind;
    bool isDown = false;
    Vec2 vector;
    Keystroke stroke;
};

using KeySet = std::bitset<static_cast<size_t>(Key::Z) + 1>;

std::deque<Posted> s_Posted;
Vec2 s_Position;
bool s_IsDown = false;
KeySet s_Held;

// Of this frame only.
bool s_HasButtonChanged = false;
bool s_HasDragged = false;
Vec2 s_Wheel;
KeySet s_Changed;
std::vector<Keystroke> s_Keystrokes;

// `KeySet` is sized by `Key::Z`, so a key added after it would fall outside the sets.
size_t Bit(Key key) {
    return static_cast<size_t>(key);
}

// These return false, and change nothing, for an event that must wait for the next frame.

bool TakeMove(Vec2 position) {
    if (position == s_Position) return true;
    // A press must be seen where it happened, so a later move waits.
    if (s_HasButtonChanged) return false;
    s_Position = position;
    // Set only by a move with the button down, so the move that `PostPointerDown` puts first does
    // not hold back its press.
    s_HasDragged = s_IsDown;
    return true;
}

bool TakeButton(bool isDown) {
    if (isDown == s_IsDown) return true;
    // A press at x = 10, a drag to 50 and a release there take three frames: the press bars the
    // move, then the move bars the release.
    if (s_HasButtonChanged || s_HasDragged) return false;
    s_IsDown = isDown;
    s_HasButtonChanged = true;
    return true;
}

bool TakeKey(Key key, bool isDown) {
    // A key already held skips this and adds only a keystroke. Different keys may change in the
    // same frame, but a second change of one key waits.
    if (s_Held[Bit(key)] != isDown) {
        if (s_Changed[Bit(key)]) return false;
        s_Changed[Bit(key)] = true;
        s_Held[Bit(key)] = isDown;
    }
    if (isDown) s_Keystrokes.push_back({key});
    return true;
}

bool Take(const Posted& event) {
    switch (event.kind) {
        case Posted::Kind::Move: return TakeMove(event.vector);
        case Posted::Kind::Button: return TakeButton(event.isDown);
        case Posted::Kind::Key: return TakeKey(event.stroke.key, event.isDown);
        case Posted::Kind::Wheel: s_Wheel += event.vector; break;
        case Posted::Kind::Text: s_Keystrokes.push_back(event.stroke); break;
    }
    return true;
}

}  // namespace

Vec2 pointerPosition() {
    return s_Position;
}

bool isPointerDown() {
    return s_IsDown;
}

bool wasPointerPressed() {
    return s_HasButtonChanged && s_IsDown;
}

bool wasPointerReleased() {
    return s_HasButtonChanged && !s_IsDown;
}

Vec2 wheel() {
    return s_Wheel;
}

bool IsKeyHeld(Key key) {
    return s_Held[Bit(key)];
}

bool WasKeyPressed(Key key) {
    return s_Changed[Bit(key)] && IsKeyHeld(key);
}

bool WasKeyReleased(Key key) {
    return s_Changed[Bit(key)] && !IsKeyHeld(key);
}

bool ConsumeKeyPress(Key key) {
    if (!WasKeyPressed(key)) return false;
    // `s_Held` is left alone, so the key still counts as held.
    s_Changed[Bit(key)] = false;
    return true;
}

const std::vector<Keystroke>& keystrokes() {
    return s_Keystrokes;
}

void PostPointerMove(Vec2 position) {
    s_Posted.push_back({.kind = Posted::Kind::Move, .vector = position});
}

void PostPointerDown(Vec2 position) {
    PostPointerMove(position);
    s_Posted.push_back({.kind = Posted::Kind::Button, .isDown = true});
}

void PostPointerUp(Vec2 position) {
    PostPointerMove(position);
    s_Posted.push_back({.kind = Posted::Kind::Button, .isDown = false});
}

void PostWheel(Vec2 notches) {
    s_Posted.push_back({.kind = Posted::Kind::Wheel, .vector = notches});
}

void PostKeyDown(Key key) {
    s_Posted.push_back({.kind = Posted::Kind::Key, .isDown = true, .stroke = {key}});
}

void PostKeyUp(Key key) {
    s_Posted.push_back({.kind = Posted::Kind::Key, .isDown = false, .stroke = {key}});
}

void PostText(std::string text) {
    s_Posted.push_back({.kind = Posted::Kind::Text, .stroke = {Key::None, std::move(text)}});
}

// The second move goes to the same place and changes nothing, so a tap takes two frames, not
// three.
void PostTap(Vec2 position) {
    PostPointerDown(position);
    PostPointerUp(position);
}

void PostKeyPress(Key key) {
    PostKeyDown(key);
    PostKeyUp(key);
}

bool hasPending() {
    return !s_Posted.empty();
}

// Once the flags are cleared the front event is always taken, so each frame shortens a waiting
// queue.
void BeginFrame() {
    s_HasButtonChanged = s_HasDragged = false;
    s_Wheel = {};
    s_Changed.reset();
    s_Keystrokes.clear();
    while (!s_Posted.empty() && Take(s_Posted.front())) s_Posted.pop_front();
}

}  // namespace Engine::Input
