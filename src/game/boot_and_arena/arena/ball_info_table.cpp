/*
 * A row keeps its collider offset as text parted by "|", which is split and parsed again on each
 * call.
 */
#include "game/boot_and_arena/arena/ball_info_table.h"

#include "core/util/helper.h"

namespace Tallowin::Game {

std::array<float, 2> TDBallInfo::GetColliderOffset() const {
    const std::vector<float> offset = Helper::String2ListFloat(colliderOffset, "|");
    if (offset.size() == 2) return {offset[0], offset[1]};
    Log::e("parse offset error!!!");
    return {};
}

}  // namespace Tallowin::Game
