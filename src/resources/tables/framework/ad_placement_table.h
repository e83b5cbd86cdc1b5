#pragma once

#include <string>

#include "resources/tables/table.h"

namespace Dorvi {

/// A place in the game where an ad may be shown.
struct TDAdPlacement {
    std::string id;
    std::string adInterface0;
    std::string adInterface1;
    bool isEnable = false;
    bool rewardWhenDisable = false;  ///< A placement that is switched off still grants its reward.
    int displayPrecent = 0;
    int timeInterval = 0;       ///< The least seconds between two shows.
    int timeIntervalGroup = 0;  ///< The placements of one group share the interval.
    int maxWaitTime = 0;        ///< Seconds to wait for an ad to become ready.

    static constexpr TableTraits kTable{"ad_placement"};
    static constexpr Column<TDAdPlacement> kColumns[] = {
        {"Id", &TDAdPlacement::id},
        {"AdInterface0", &TDAdPlacement::adInterface0},
        {"AdInterface1", &TDAdPlacement::adInterface1},
        {"IsEnable", &TDAdPlacement::isEnable},
        {"RewardWhenDisable", &TDAdPlacement::rewardWhenDisable},
        {"DisplayPrecent", &TDAdPlacement::displayPrecent},
        {"TimeInterval", &TDAdPlacement::timeInterval},
        {"TimeIntervalGroup", &TDAdPlacement::timeIntervalGroup},
        {"MaxWaitTime", &TDAdPlacement::maxWaitTime},
    };
};
using TDAdPlacementTable = Table<TDAdPlacement>;

/// The scene id under which an ad is reported.
struct TDAdSceneConfig {
    std::string id;
    std::string sceneId;

    static constexpr TableTraits kTable{"ad_scene_config"};
    static constexpr Column<TDAdSceneConfig> kColumns[] = {
        {"Id", &TDAdSceneConfig::id},
        {"SceneId", &TDAdSceneConfig::sceneId},
    };
};
using TDAdSceneConfigTable = Table<TDAdSceneConfig>;

}  // namespace Dorvi
