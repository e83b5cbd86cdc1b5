/*
 * Saves a ball's level, position and rotation as text with four decimals, so that a later check
 * can compare the same text.
 */
#include "game/boot_and_arena/save/ball_data.h"

#include <cmath>

#include "engine/scene/node.h"
#include "platform/json_record.h"
#include "platform/text/format.h"

namespace Tallowin::Game {
namespace {

std::string ToText(Vec3 vector) {
    return Platform::Format("{0:F4},{1:F4},{2:F4}", vector.x, vector.y, vector.z);
}

std::string PositionText(const Node& ball) {
    return ToText(ball.position());
}

std::string RotationText(const Node& ball) {
    constexpr float kFullTurn = 360;
    // Brings the angle into one turn from 0: -90 becomes 270, and 450 becomes 90.
    return ToText({0, 0, ball.rotation() - kFullTurn * std::floor(ball.rotation() / kFullTurn)});
}

}  // namespace

void BallData::UpdatePos(int ballLevel, const Node& ball) {
    level = ballLevel;
    posVec = PositionText(ball);
    rotVec = RotationText(ball);
    SetDataDirty();
}

bool BallData::Matches(int ballLevel, const Node& ball) const {
    // A movement too small to show in four decimals counts as no change.
    return level == ballLevel && posVec == PositionText(ball) && rotVec == RotationText(ball);
}

void BallData::MapJson(Platform::JsonFields& fields) {
    fields("level", level)("posVec", posVec)("rotVec", rotVec);
}

}  // namespace Tallowin::Game
