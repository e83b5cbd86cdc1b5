#pragma once

#include <optional>
#include <string_view>

namespace Engine {

/// `Escape` is the phone's back key.
// clang-format off
enum class Key {
    None, Escape, Enter, Backspace, Delete, Tab, Space, Left, Right, Up, Down, Home, End,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
};
// clang-format on

/// The key with that enumerator's name, in any case. "Back" and "Esc" also mean `Escape`, and "Return" `Enter`.
std::optional<Key> ParseKey(std::string_view name);

}  // namespace Engine
