#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset.h"

/// Knows where each packed asset lies: a built-in resource in the package itself, any other in a bundle. A bundle
/// that it has opened stays open, since one template draws on many.
namespace Engine::Catalogue {

/// Gives the address of the bundle that holds an asset, or the empty text.
using Locator = std::string (*)(std::string_view assetName);

/// Without a locator the package's own asset tables answer. Whatever was opened or decoded before is read afresh
/// when it is next asked for.
void SetLocator(Locator locator);

/// Null when there is no such asset; throws when it cannot be decoded.
std::shared_ptr<Asset> Load(std::string_view name);

/// The names of the shipped assets whose files end in `suffix`, for checks that load them all.
std::vector<std::string> ShippedNames(std::string_view suffix = {});

}  // namespace Engine::Catalogue
