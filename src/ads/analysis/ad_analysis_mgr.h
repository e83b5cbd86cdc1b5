#pragma once

#include <string_view>

#include "core/base/singleton.h"

namespace Dorvi {

/// Counts each interface's impressions, in the preferences under its name, and reports every tenth.
class AdAnalysisMgr final : public TSingleton<AdAnalysisMgr> {
public:
    void RecordAdReward(std::string_view adInterface);
};

}  // namespace Dorvi
