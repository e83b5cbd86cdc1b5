#pragma once

#include <memory>
#include <string_view>

#include "engine/assets/asset.h"

namespace Platform {
class ZipArchive;
}

/// Sees to it that a name stands for one asset, by whichever road it is loaded. Letter case does not count.
namespace Engine::AssetCache {

/// Null when nobody has the asset.
std::shared_ptr<Asset> Find(std::string_view name);

/// The asset that somebody has under that name, else the archive's entry, decoded now. Throws when that fails, and
/// when the asset needs itself to be decoded.
std::shared_ptr<Asset> Share(std::string_view name, const Platform::ZipArchive& archive, std::string_view entry);

/// Holds the asset under its name, in place of any packed one.
void Keep(std::shared_ptr<Asset> asset);

/// Makes the next load of each packed asset decode it afresh.
void ForgetShared();
void Clear();

}  // namespace Engine::AssetCache
