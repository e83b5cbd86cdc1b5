#pragma once

#include <filesystem>

namespace Testing {

/// The root of the checkout.
std::filesystem::path SourceFolder();
/// Where the programs and the package of this build lie.
std::filesystem::path BuildFolder();

}  // namespace Testing
