#pragma once

#include <list>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/singleton.h"
#include "resources/bundles/asset_data_package.h"

namespace Dorvi {

/// Tells which bundle holds an asset. Its packages are active unless they are of another language; where two active
/// ones know a name, the one loaded first answers. Pointers into it hold until it is changed.
class AssetDataTable final : public TSingleton<AssetDataTable> {
public:
    /// The package takes the place of one with the same key, unless it is older. It is not active before the next
    /// `SwitchLanguage`.
    void LoadPackageFromFile(const std::string& path);
    /// Activates the packages whose key lacks "i18res" or has "[" + `key` + "]".
    void SwitchLanguage(std::string_view key);
    void Reset();

    /// These ask the active packages. The names are empty, with a warning logged, when none knows.
    const AssetData* GetAssetData(std::string_view assetName) const;
    std::string GetAssetBundleName(std::string_view assetName, int index) const;
    std::string GetAssetBundlePath(std::string_view assetName) const;
    std::vector<std::string> GetAllDependenciesByUrl(std::string_view url) const;
    /// The bundle of an asset that ought to have one: empty, with an error logged, when it has not.
    std::string ResolveBundleName(std::string_view assetName) const;

    /// These ask all packages, the one loaded last first.
    const ABUnit* GetABUnit(std::string_view name) const;
    std::vector<ABUnit> GetAllABUnit() const;
    AssetDataPackage* GetAssetDataPackage(std::string_view key);
    const std::list<AssetDataPackage>& allAssetDataPackages() const { return m_AllAssetDataPackages; }

    /// Enters a bundle in the package that its name calls for, which is made when missing. Gives its index there,
    /// or -1 and no package.
    int AddAssetBundleName(ABUnit unit, AssetDataPackage*& package);
    bool AddAssetData(std::string_view key, AssetData data);
    /// One file for each package.
    void Save(std::string_view outFolder) const;
    void Dump() const;

private:
    /// Both in the order of loading.
    std::list<AssetDataPackage> m_AllAssetDataPackages;
    std::vector<const AssetDataPackage*> m_ActiveAssetDataPackages;
};

namespace ABUnitHelper {

/// The bundles of `newTable` that differ from those of `oldTable` and were built later; with `addNew` also those that
/// `oldTable` lacks.
std::vector<ABUnit> CalculateLateList(const AssetDataTable& oldTable, const AssetDataTable& newTable, bool addNew);

}  // namespace ABUnitHelper
}  // namespace Dorvi
