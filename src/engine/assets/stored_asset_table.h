#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::Nrbf {
class Graph;
}

namespace Engine {

/// The kinds of resource. An asset table holds only the first three.
enum class eResType : int16_t { kAssetBundle, kABAsset, kABScene, kInternal, kNetImageRes, kHotUpdateRes };

/// One bundle of an asset table.
struct ABUnit {
    /// The bundle's path below the bundle folder.
    std::string abName;
    std::vector<std::string> abDepends;
    std::string md5;
    int64_t buildTime = 0;
    int32_t fileSize = 0;

    std::string ToString() const;
    bool operator==(const ABUnit&) const = default;
};

/// One name of an asset table: an asset, a scene, or a bundle itself.
struct AssetData {
    std::string assetName;
    /// Its bundle's place in the table's list.
    int32_t abIndex = 0;
    eResType assetType = eResType::kABAsset;

    bool operator==(const AssetData&) const = default;
};

/// The content of one asset-table file, which tells what a group of bundles holds.
struct StoredAssetTable {
    /// Where the packer puts the bundles, and what it calls each table.
    static constexpr std::string_view kBundleFolder = "Assets/";
    static constexpr std::string_view kFileName = "asset_bindle_config.bin";

    std::string key;
    std::vector<ABUnit> bundles;
    std::vector<AssetData> assets;
    /// Ticks of 100 ns.
    int64_t buildTime = 0;

    /// Nothing when the root is of another class. Tables may be downloaded, so this throws when a member is missing
    /// or mistyped, an index names no bundle, or a bundle's name would lead out of the bundle folder.
    static std::optional<StoredAssetTable> From(const Platform::Nrbf::Graph& graph);
    /// The file's bytes, in the MS-NRBF format.
    std::string Serialize() const;

    bool operator==(const StoredAssetTable&) const = default;
};

}  // namespace Engine
