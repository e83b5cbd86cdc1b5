#pragma once

#include <string>
#include <vector>

#include "resources/tables/table.h"

namespace Dorvi {

/// One setting that a downloaded table may change.
struct TDRemoteConfig {
    std::string id;
    std::string value;

    static constexpr TableTraits kTable{"remote_config"};
    static constexpr Column<TDRemoteConfig> kColumns[] = {
        {"Id", &TDRemoteConfig::id},
        {"Value", &TDRemoteConfig::value},
    };
};

/// Settings by name. Only a missing setting gives the default: one that does not parse gives 0.
class TDRemoteConfigTable : public Table<TDRemoteConfig> {
public:
    static int QueryInt(std::string_view type, int defaultValue = 0);
    static float QueryFloat(std::string_view type, float defaultValue = 0);
    static std::string QueryString(std::string_view type, std::string_view defaultValue = {});

    /// The numbers of a list stand between "#" signs.
    static std::vector<int> QueryIntList(std::string_view type, std::vector<int> defaultValue = {});
    static std::vector<float> QueryFloatList(std::string_view type, std::vector<float> defaultValue = {});
};

}  // namespace Dorvi
