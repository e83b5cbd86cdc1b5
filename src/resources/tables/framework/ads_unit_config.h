#pragma once

#include <string>

namespace Dorvi {

/// One ad unit as the remote configuration describes it. The fields bear the names of its JSON keys.
struct AdsUnitConfig {
    std::string Id;
    int AdType = 0;
    std::string AdInterface;
    std::string AdPlatform;
    int Ecpm = 0;
    std::string UnitIDAndroid;
    std::string UnitIDIos;
};

}  // namespace Dorvi
