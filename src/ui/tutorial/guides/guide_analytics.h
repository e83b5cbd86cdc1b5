#pragma once

#include <string_view>

#include "core/base/run.h"

namespace Dorvi {

/// Where tutorials report to. The analytics hub stands on a higher floor and fills these in at boot.
struct GuideAnalytics {
    /// Takes the event's name and its label.
    static inline Run<std::string_view, std::string_view> customEvent;
    /// Takes a guide's id and what happened to it.
    static inline Run<int, std::string_view> guideEvent;
};

}  // namespace Dorvi
