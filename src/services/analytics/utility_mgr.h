#pragma once

#include <map>
#include <string_view>

#include "core/base/singleton.h"

namespace Dorvi {

/// What a player is worth by the system's language, and the device's default vibration.
class UtilityMgr final : public TSingleton<UtilityMgr> {
public:
    /// From 1 for the best-paying markets down to 0.1, which is also that of a language not listed.
    float getRatio() const;
    void Vibrate() const;

    void OnSingletonInit() override { InitCountryRatio(); }

private:
    void InitCountryRatio();

    std::map<std::string_view, float> ratioDic;
};

}  // namespace Dorvi
