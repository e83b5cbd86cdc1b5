#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Tallowin::Game {

/// One value of a cell that lists several, separated by "|". A list that is too short is reported as a mistake in
/// the row `rowId`.
std::optional<std::string> ListCellAt(std::string_view cell, int index, int rowId);

}  // namespace Tallowin::Game
