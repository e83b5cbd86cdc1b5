/*
 * Splits the cell anew on each call and copies one value out: index 1 of "10|20|30" gives "20",
 * and a negative index fails like one past the end.
 */
#include "game/economy/tables/list_cell.h"

#include "core/base/log.h"
#include "core/util/helper.h"

namespace Tallowin::Game {

std::optional<std::string> ListCellAt(std::string_view cell, int index, int rowId) {
    const std::vector<std::string> values = Dorvi::Helper::String2ListString(cell, "|");
    if (index >= 0 && index < std::ssize(values)) return values[index];
    Dorvi::Log::e("id {0}所在行配置错误", rowId);
    return std::nullopt;
}

}  // namespace Tallowin::Game
