/*
 * Holds the application's name, version and identifier as constants fixed at compile time.
 */
#pragma once

#include <string_view>

namespace Platform {

inline constexpr std::string_view kProductName = "Tallowin";
inline constexpr std::string_view kAppVersion = "1.0.0";
inline constexpr std::string_view kAppIdentifier = "org.example.tallowin";

}  // namespace Platform
