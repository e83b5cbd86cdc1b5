#pragma once

#include <string_view>

namespace Dorvi {

namespace EngineDefine {

/// The preference of the vibration switch: on when above 0, and when absent.
inline constexpr std::string_view BUZZ_STATE = "BuzzState";

}  // namespace EngineDefine

/// The layers by which cameras choose what they draw.
namespace LayerDefine {

inline constexpr int LAYER_UI = 5;
inline constexpr int LAYER_FLOOR = 8;
inline constexpr int LAYER_AVATAR_SHOW = 9;
inline constexpr int LAYER_HIDE_UI = 10;
inline constexpr int LAYER_NPC = 11;
inline constexpr int LAYER_PLAYER = 12;
inline constexpr int LAYER_AR = 20;

}  // namespace LayerDefine

/// The places in an actor's update list, which it walks from the last to the first.
namespace ComOrderDefine {

inline constexpr int FIRST = 0;
inline constexpr int DEFAULT = 100;
inline constexpr int LAST = 9999;

}  // namespace ComOrderDefine
}  // namespace Dorvi
