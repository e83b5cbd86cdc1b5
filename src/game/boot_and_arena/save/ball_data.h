#pragma once

#include <string>

#include "game/boot_and_arena/save/saved_record.h"

namespace Engine {
class Node;
}

namespace Tallowin::Game {

/// One ball left in the arena.
class BallData final : public SavedRecord {
public:
    void UpdatePos(int ballLevel, const Node& ball);
    /// Whether `UpdatePos` would leave this as it is.
    bool Matches(int ballLevel, const Node& ball) const;
    void MapJson(Platform::JsonFields& fields);

    int level = 0;
    /// The world position, and the angles in degrees, each as "x,y,z".
    std::string posVec;
    std::string rotVec;
};

}  // namespace Tallowin::Game
