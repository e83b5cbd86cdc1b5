#pragma once

#include <string_view>

namespace Dorvi {

/// Preference keys: the key and the build time of the first shipped package, as last seen.
inline constexpr std::string_view INNER_RES_PACKAGE = "eirp_1988520905";
inline constexpr std::string_view INNER_RES_BUILDTIME = "eirv_1988520905";

/// Fills `AssetDataTable::S()` afresh, from the package and then from the downloads, and makes it the engine's guide
/// to the bundles too. After a new install it first deletes the downloaded bundles that the shipped ones supersede.
void ReloadAssetTable();

}  // namespace Dorvi
