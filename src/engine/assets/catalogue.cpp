/*
 * Finds the packed asset behind a name and loads it through the cache. Names with the built-in
 * prefix are looked up in an index of package entries. Other names go to the locator if one is
 * set, else to an index made from the package's asset tables, and yield the address of a bundle to
 * open. Both indexes are built on first use and live until SetLocator, which resets the state here
 * along with the opened bundles and shared assets.
 */
#include "engine/assets/catalogue.h"

#include <map>
#include <optional>
#include <set>

#include <fmt/core.h>

#include "engine/assets/asset_bundle.h"
#include "engine/assets/asset_cache.h"
#include "engine/assets/asset_name.h"
#include "engine/assets/stored_asset_table.h"
#include "platform/files/file.h"
#include "platform/files/package.h"
#include "platform/files/zip_archive.h"
#include "platform/nrbf/nrbf.h"
#include "platform/text/utf8.h"

namespace Engine::Catalogue {
namespace {

namespace Package = Platform::Package;

/// From lower-cased names to package entries, or to bundle addresses.
using Index = std::map<std::string, std::string>;

Locator s_Locator = nullptr;
std::optional<Index> s_BuiltIn;
std::optional<Index> s_Bundled;
// These pointers own, unlike the weak ones in AssetBundle, and so keep a bundle open between
// loads.
std::set<std::shared_ptr<AssetBundle>> s_OpenBundles;

/// A program without a package simply has no assets.
std::vector<std::string> PackageEntries() {
    return Platform::IsFile(Package::path()) ? Package::Open()->names() : std::vector<std::string>();
}

// Below the assets folder, "Resources/UI/UIRoot.template.json" gives "Resources/UI/UIRoot". Any
// entry that is no built-in resource gives an empty view. The result points into the caller's
// text.
std::string_view BuiltInNameOf(std::string_view entry) {
    if (!entry.starts_with(Package::kAssetsFolder)) return {};
    entry.remove_prefix(Package::kAssetsFolder.size());
    return entry.starts_with(kBuiltInPrefix) ? WithoutAssetSuffix(entry) : std::string_view();
}

const Index& BuiltIn() {
    if (s_BuiltIn) return *s_BuiltIn;
    Index index;
    for (const std::string& entry : PackageEntries()) {
        // Entries that differ only in suffix or letter case share a key, and the last one listed
        // wins.
        if (const std::string_view name = BuiltInNameOf(entry); !name.empty()) index[Platform::ToLower(name)] = entry;
    }
    return s_BuiltIn.emplace(std::move(index));
}

const Index& Bundled() {
    if (s_Bundled) return *s_Bundled;
    // The package's path and separator at the front are what make AssetBundle read the address
    // from the package and not from disk.
    const std::string folder = fmt::format("{}{}{}{}", Package::path().string(), Package::kEntrySeparator,
                                           Package::kAssetsFolder, StoredAssetTable::kBundleFolder);
    Index index;
    for (const std::string& entry : PackageEntries()) {
        if (!entry.ends_with(StoredAssetTable::kFileName)) continue;
        // A file of this name that holds no asset table makes value() throw. The index is then not
        // stored, and the next call builds it anew.
        const auto table = StoredAssetTable::From(Platform::Nrbf::Read(Package::Open()->Read(entry).value())).value();
        // From has checked each abIndex against the bundle list, so the subscript is in range. A
        // name in two tables goes to the one read last.
        for (const AssetData& asset : table.assets)
            index[asset.assetName] = folder + table.bundles[asset.abIndex].abName;
    }
    return s_Bundled.emplace(std::move(index));
}

std::string Lookup(const Index& index, std::string_view name) {
    const auto found = index.find(Platform::ToLower(name));
    return found == index.end() ? std::string() : found->second;
}

}  // namespace

void SetLocator(Locator locator) {
    s_Locator = locator;
    s_BuiltIn.reset();
    s_Bundled.reset();
    s_OpenBundles.clear();
    // Others may still hold a bundle, and without this Open would hand out that old one.
    AssetBundle::ForgetOpened();
    AssetCache::ForgetShared();
}

std::shared_ptr<Asset> Load(std::string_view name) {
    if (name.starts_with(kBuiltInPrefix)) {
        const std::string entry = Lookup(BuiltIn(), name);
        return entry.empty() ? nullptr : AssetCache::Share(name, *Package::Open(), entry);
    }
    const std::string address = s_Locator ? s_Locator(name) : Lookup(Bundled(), name);
    if (address.empty()) return nullptr;
    const std::shared_ptr<AssetBundle> bundle = AssetBundle::Open(address);
    // Done before the lookup, so the bundle stays open even if it lacks the asset or decoding
    // throws.
    s_OpenBundles.insert(bundle);
    return bundle->LoadAsset(name);
}

std::vector<std::string> ShippedNames(std::string_view suffix) {
    std::vector<std::string> names;
    for (const auto& [key, entry] : BuiltIn()) {
        // The index key is lower-cased, so the name is taken from the entry again to keep its
        // letter case.
        if (entry.ends_with(suffix)) names.emplace_back(BuiltInNameOf(entry));
    }
    // Many assets share a bundle; the set makes each address open once. The package's own tables
    // are used here even when a locator is set.
    std::set<std::string> addresses;
    for (const auto& [key, address] : Bundled()) addresses.insert(address);
    for (const std::string& address : addresses) {
        const std::shared_ptr<AssetBundle> bundle = AssetBundle::Open(address);
        for (const std::string& path : bundle->assetPaths()) {
            if (path.ends_with(suffix)) names.emplace_back(AssetNameOf(path));
        }
    }
    return names;
}

}  // namespace Engine::Catalogue
