#pragma once

#include <string_view>

namespace Platform {

inline constexpr std::string_view kAppVersion = "1.0.0";

}  // namespace Platform
