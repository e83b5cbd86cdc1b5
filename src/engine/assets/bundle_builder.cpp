/*
 * Packs asset files into one zip and writes the table that describes it. The zip is built first
 * because the table records its MD5 and size. The table names the bundle itself and then the asset
 * of each file, all with index 0, since there is just one bundle.
 */
#include "engine/assets/bundle_builder.h"

#include <fmt/core.h>

#include "engine/assets/asset_name.h"
#include "engine/assets/stored_asset_table.h"
#include "platform/crypto.h"
#include "platform/text/utf8.h"

namespace Engine {

std::vector<Platform::ZipEntry> BuildBundle(const std::string& key, const std::vector<Platform::ZipEntry>& files,
                                            int64_t buildTime) {
    // Bundles and assets share one space of names. With its slash, a bundle's can never be an asset's.
    const std::string bundleName = Platform::ToLower(fmt::format("{0}/{0}.bundle", key));
    const std::string bundle = Platform::BuildZip(files);

    StoredAssetTable table{.key = key, .buildTime = buildTime};
    table.bundles.push_back({bundleName, {}, Platform::Md5Hex(bundle), buildTime, static_cast<int32_t>(bundle.size())});
    table.assets.push_back({bundleName, 0, eResType::kAssetBundle});
    for (const Platform::ZipEntry& file : files) {
        // "ui/Main.scene.json" is entered as "main" with the kind kABScene; without the scene
        // suffix it would be a plain asset.
        table.assets.push_back({Platform::ToLower(AssetNameOf(file.name)), 0,
                                file.name.ends_with(kSceneSuffix) ? eResType::kABScene : eResType::kABAsset});
    }

    constexpr std::string_view kFolder = StoredAssetTable::kBundleFolder;
    // With the key "menu" the bundle is named "Assets/menu/menu.bundle", and its table lies beside
    // it in "Assets/menu/".
    return {{fmt::format("{}{}", kFolder, bundleName), bundle, false},
            {fmt::format("{}{}/{}", kFolder, key, StoredAssetTable::kFileName), table.Serialize()}};
}

}  // namespace Engine
