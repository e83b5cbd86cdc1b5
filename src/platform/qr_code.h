#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace Platform {

/// A square of light and dark modules, without the light margin that a scanner needs around it.
struct QrCode {
    /// Nothing for an empty text, or one too long for a code.
    static std::optional<QrCode> Of(std::string_view text);

    /// Everything outside the square is light.
    bool IsDark(int x, int y) const { return x >= 0 && y >= 0 && x < side && y < side && modules[y * side + x]; }

    int side = 0;
    std::vector<bool> modules;
};

}  // namespace Platform
