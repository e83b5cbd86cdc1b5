#pragma once

#include <optional>
#include <span>
#include <string>

#include "platform/time/date_time.h"
#include "resources/tables/framework/ads_unit_config.h"
#include "resources/tables/table.h"

namespace Dorvi {

/// One ad unit.
struct TDAdConfig {
    std::string id;
    int adType = 0;
    std::string adInterface;
    std::string adPlatform;  ///< The ad network, in lower case.
    int ecpm = 0;            ///< The unit's value.
    std::string keyword;
    int gender = 0;
    std::string birthday;  ///< "2010_5_17"
    bool forFamilies = false;
    bool forChild = false;
    std::string unitID;  ///< The unit's id for the mediation SDK.
    std::string unitIDIos;
    std::optional<Platform::DateTime> birthdayTime;

    bool isBirthDayConfiged() const { return birthdayTime.has_value(); }
    Platform::DateTime GetBirthDayTime() const { return birthdayTime.value_or(Platform::DateTime()); }

    void Reset();

    static constexpr TableTraits kTable{.fileName = "ad_config", .loggedName = "TDConfigTable"};
    static constexpr Column<TDAdConfig> kColumns[] = {
        {"Id", &TDAdConfig::id},
        {"AdType", &TDAdConfig::adType},
        {"AdInterface", &TDAdConfig::adInterface},
        {"AdPlatform", &TDAdConfig::adPlatform},
        {"Ecpm", &TDAdConfig::ecpm},
        {"Keyword", &TDAdConfig::keyword},
        {"Gender", &TDAdConfig::gender},
        {"Birthday", &TDAdConfig::birthday},
        {"ForFamilies", &TDAdConfig::forFamilies},
        {"ForChild", &TDAdConfig::forChild},
        {"UnitIDAndroid", &TDAdConfig::unitID},
        {"UnitIDIos", &TDAdConfig::unitIDIos},
    };
};

class TDAdConfigTable : public Table<TDAdConfig> {
public:
    /// Letter case and surrounding blanks do not matter.
    static RowList GetAdDataByPlatform(std::string_view platform);
    static RowList GetAdDataByPlatformAndType(std::string_view platform, int type);
    static RowList GetAdDataByInterface(std::string_view interfaceName);

    /// Replaces every row with the units of the remote configuration.
    static void RefreshDataList(std::span<const AdsUnitConfig> configList);
};

}  // namespace Dorvi
