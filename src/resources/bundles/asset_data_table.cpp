/*
 * Sorts bundles into packages by the folders in their names and looks assets and bundles up across
 * those packages. The list owns the packages, while the active vector only points into it, so
 * whatever removes a package must drop its pointer too. Loading or adding a package leaves it
 * inactive; asset look-ups see it once `SwitchLanguage` has rebuilt the vector. Look-ups of assets
 * and dependencies walk the active packages from the first loaded, those of `ABUnit` records the
 * whole list from the last.
 */
#include "resources/bundles/asset_data_table.h"

#include <algorithm>
#include <ranges>

#include "core/base/log.h"
#include "platform/time/clock.h"
#include "resources/settings/project_path_config.h"

namespace Dorvi {
namespace {

constexpr std::string_view kLanguageMarker = "i18res";
constexpr std::string_view kSubPackageMarker = "subres";

struct PackageKey {
    std::string key;
    std::string exportPath;
};

/// Each folder below a marked one is a package of its own: "ui/i18res/cn/title" belongs to "ui/i18res/[cn]".
std::optional<PackageKey> SpecialFolderProcess(std::string_view name, size_t markerEnd) {
    // Includes the slash after the marker: for "ui/i18res/cn/title" `markerEnd` is 9, so `prefix`
    // is "ui/i18res/" and `rest` becomes "cn". A name that ends at the marker leaves `rest` empty,
    // which gives no key.
    const std::string_view prefix = name.substr(0, markerEnd + 1);
    std::string_view rest = name.substr(prefix.size());
    rest = rest.substr(0, rest.find('/'));
    if (rest.empty()) return std::nullopt;
    return PackageKey{fmt::format("{}[{}]", prefix, rest), fmt::format("{}{}", prefix, rest)};
}

PackageKey GetPackageKeyFromABName(std::string_view name) {
    const std::string topFolder(name.substr(0, name.find('/')));
    PackageKey plain{topFolder, topFolder};
    if (topFolder == name) return plain;
    // The language marker is tried first, so a name with both is judged by that one alone. With no
    // folder below the marker the top folder serves: "ui/subres/shop/icon" gets
    // "ui/subres/[shop]", "ui/icon" just "ui".
    for (const std::string_view marker : {kLanguageMarker, kSubPackageMarker}) {
        const size_t at = name.find(marker);
        if (at != name.npos) return SpecialFolderProcess(name, at + marker.size()).value_or(plain);
    }
    return plain;
}

/// The first answer that is not null or empty.
template <class Packages, class Ask>
auto FirstAnswer(Packages&& packages, Ask ask) -> decltype(ask(*packages.begin())) {
    for (auto& package : packages) {
        // An optional passes as soon as it holds a value, so even an empty list inside one ends
        // the search.
        if (auto answer = ask(package)) return answer;
    }
    return {};
}

}  // namespace

void AssetDataTable::LoadPackageFromFile(const std::string& path) {
    AssetDataPackage package;
    if (!package.LoadFromFile(path)) return;
    if (const AssetDataPackage* old = GetAssetDataPackage(package.key())) {
        // Equal build times replace too: with 100 held, a file of 100 or 120 takes over and one of
        // 90 is dropped.
        if (package.buildTime() < old->buildTime()) return;
        // The pointer must leave the active vector before the list destroys the package, or
        // look-ups would follow a dangling one.
        std::erase(m_ActiveAssetDataPackages, old);
        m_AllAssetDataPackages.remove_if([old](const AssetDataPackage& other) { return &other == old; });
    }
    m_AllAssetDataPackages.push_back(std::move(package));
}

void AssetDataTable::SwitchLanguage(std::string_view key) {
    // The brackets keep "cn" from matching a folder that merely contains these letters:
    // "ui/i18res/[cn]" fits, "cnmap/i18res/[en]" does not.
    const std::string wanted = fmt::format("[{}]", key);
    m_ActiveAssetDataPackages.clear();
    for (const AssetDataPackage& package : m_AllAssetDataPackages) {
        const auto has = [&](std::string_view part) { return package.key().find(part) != std::string::npos; };
        if (!has(kLanguageMarker) || has(wanted)) m_ActiveAssetDataPackages.push_back(&package);
    }
    Log::i("AssetDataTable Switch 2 Language:{0}", key);
}

void AssetDataTable::Reset() {
    m_ActiveAssetDataPackages.clear();
    m_AllAssetDataPackages.clear();
}

const AssetData* AssetDataTable::GetAssetData(std::string_view assetName) const {
    return FirstAnswer(m_ActiveAssetDataPackages, [&](auto* package) { return package->GetAssetData(assetName); });
}

std::string AssetDataTable::GetAssetBundleName(std::string_view assetName, int index) const {
    const auto name = FirstAnswer(m_ActiveAssetDataPackages,
                                  [&](auto* package) { return package->GetAssetBundleName(assetName, index); });
    if (!name) Log::w("Failed GetAssetBundleName : {0} - Index:{1}", assetName, index);
    return name.value_or("");
}

std::string AssetDataTable::GetAssetBundlePath(std::string_view assetName) const {
    const auto path =
        FirstAnswer(m_ActiveAssetDataPackages, [&](auto* package) { return package->GetAssetBundlePath(assetName); });
    if (!path) Log::w("Failed GetAssetBundlePath : {0}", assetName);
    return path.value_or("");
}

std::vector<std::string> AssetDataTable::GetAllDependenciesByUrl(std::string_view url) const {
    const std::string name = ProjectPathConfig::AssetBundleUrl2Name(url);
    return FirstAnswer(m_ActiveAssetDataPackages, [&](auto* package) { return package->GetAssetBundleDepends(name); })
        .value_or(std::vector<std::string>());
}

// Takes two searches: the first finds the asset's record, the second turns its stored name and
// index into the bundle's name. The stored name is passed on because `GetAssetBundleName` heeds
// letter case.
std::string AssetDataTable::ResolveBundleName(std::string_view assetName) const {
    const AssetData* data = GetAssetData(assetName);
    if (!data) {
        Log::e("Not Find AssetData For Asset:{0}", assetName);
        return {};
    }
    std::string name = GetAssetBundleName(data->assetName, data->abIndex);
    if (name.empty()) Log::e("Not Find AssetBundle In Config:{0}", data->abIndex);
    return name;
}

const ABUnit* AssetDataTable::GetABUnit(std::string_view name) const {
    return FirstAnswer(m_AllAssetDataPackages | std::views::reverse,
                       [&](const AssetDataPackage& package) { return package.GetABUnit(name); });
}

std::vector<ABUnit> AssetDataTable::GetAllABUnit() const {
    std::vector<ABUnit> units;
    for (const AssetDataPackage& package : m_AllAssetDataPackages | std::views::reverse) {
        std::ranges::copy(package.GetAllABUnit(), std::back_inserter(units));
    }
    return units;
}

AssetDataPackage* AssetDataTable::GetAssetDataPackage(std::string_view key) {
    const auto found = std::ranges::find(m_AllAssetDataPackages, key, &AssetDataPackage::key);
    return found == m_AllAssetDataPackages.end() ? nullptr : &*found;
}

int AssetDataTable::AddAssetBundleName(ABUnit unit, AssetDataPackage*& package) {
    const auto [key, exportPath] = GetPackageKeyFromABName(unit.abName);
    package = nullptr;
    // Empty for an empty name, or for one that starts with a slash and has no marked folder.
    if (key.empty()) return -1;
    package = GetAssetDataPackage(key);
    if (!package) {
        package = &m_AllAssetDataPackages.emplace_back(key, exportPath, Platform::Clock::Now().ticks());
        Log::i("#Create Config Group:{0}", key);
    }
    return package->AddAssetBundleName(std::move(unit));
}

// Makes no package, unlike `AddAssetBundleName`, so the package has to be there first.
bool AssetDataTable::AddAssetData(std::string_view key, AssetData data) {
    if (AssetDataPackage* package = GetAssetDataPackage(key)) return package->AddAssetData(std::move(data));
    Log::e("Not Find Group:{0}", key);
    return false;
}

void AssetDataTable::Save(std::string_view outFolder) const {
    for (const AssetDataPackage& package : m_AllAssetDataPackages) package.Save(outFolder);
}

void AssetDataTable::Dump() const {
    Log::i("#DUMP AssetDataTable BEGIN");
    for (const AssetDataPackage& package : m_AllAssetDataPackages) package.Dump();
    Log::i("#DUMP AssetDataTable END");
}

std::vector<ABUnit> ABUnitHelper::CalculateLateList(const AssetDataTable& oldTable, const AssetDataTable& newTable,
                                                    bool addNew) {
    std::vector<ABUnit> late = newTable.GetAllABUnit();
    // Undoes the last-first order of `GetAllABUnit`, so the bundles of the package loaded first
    // lead; within a package their order is turned round.
    std::ranges::reverse(late);
    std::erase_if(late, [&](const ABUnit& unit) {
        const ABUnit* old = oldTable.GetABUnit(unit.abName);
        // Against an old build time of 100, a bundle with another md5 stays at 120 and goes at
        // 100; with the same md5 it goes at either.
        return old ? old->md5 == unit.md5 || old->buildTime >= unit.buildTime : !addNew;
    });
    return late;
}

}  // namespace Dorvi
