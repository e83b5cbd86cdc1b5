#pragma once

// Save records and settings that several arena tests start from.

namespace Tallowin::Game::ArenaSaves {

/// An organic player, whom no reward popup interrupts.
inline constexpr char kOrganic[] = R"({"LocalServices": {"install": "organic"}})";

/// The 2048 lies across the game-over line, under a 1024 and a 512, so that the game ends as soon as it starts. The
/// members of a save record, for inside its braces.
inline constexpr char kFullJar[] = R"("maxLevel": 11, "lstBall": [
    {"level": 11, "posVec": "0,-2.51,0"}, {"level": 10, "posVec": "0,-0.467,0"}, {"level": 9, "posVec": "0,1.342,0"},
    {"level": 1, "posVec": "-2.35,-3.37,0"}, {"level": 2, "posVec": "2.3,-3.31,0"},
    {"level": 3, "posVec": "-1.7,-3.25,0"}, {"level": 4, "posVec": "1.5,-3.18,0"}])";

}  // namespace Tallowin::Game::ArenaSaves
