#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset.h"

namespace Platform {
class ZipArchive;
}

namespace Engine {

/// A zip of asset files that is shipped, or downloaded, as one. Each is decoded when it is asked for, and does not
/// need its bundle afterwards.
class AssetBundle final : public Asset {
public:
    /// The bundle in a file or at a package address, shared with whoever has it open. Throws when it is missing or
    /// damaged.
    static std::shared_ptr<AssetBundle> Open(const std::string& address);
    /// Makes the next `Open` of any address read it afresh.
    static void ForgetOpened();

    AssetBundle(std::string address, std::string bytes);
    ~AssetBundle() override;

    /// The paths of the files inside, suffixes included.
    const std::vector<std::string>& assetPaths() const;

    /// Null when the bundle has no asset of that name in any letter case; throws when it cannot be decoded.
    std::shared_ptr<Asset> LoadAsset(std::string_view name) const;

private:
    std::unique_ptr<Platform::ZipArchive> m_Archive;
    /// By lower-cased asset name.
    std::map<std::string, std::string> m_Paths;
};

}  // namespace Engine
