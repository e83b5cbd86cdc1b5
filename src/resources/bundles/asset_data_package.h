#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/engine_names.h"
#include "engine/assets/stored_asset_table.h"

namespace Dorvi {

/// One file of the asset table: a group of bundles and the names of what they hold. Pointers into it hold until it
/// is changed.
class AssetDataPackage {
public:
    using SerializeData = StoredAssetTable;

    AssetDataPackage() = default;
    /// An empty package to be filled and saved; `exportPath` is its folder below the one given to `Save`.
    AssetDataPackage(std::string key, std::string exportPath, int64_t buildTime);

    const std::string& key() const { return m_Key; }
    int64_t buildTime() const { return m_BuildTime; }
    const std::string& exportPath() const { return m_ExportPath; }

    /// Each gives null or nothing for a name that the package lacks. Letter case does not count, except to
    /// `GetAssetBundleName`, which takes the name in lower case.
    const AssetData* GetAssetData(std::string_view name) const;
    const ABUnit* GetABUnit(std::string_view assetName) const;
    std::optional<std::string> GetAssetBundleName(std::string_view assetName, int index) const;
    std::optional<std::string> GetAssetBundlePath(std::string_view assetName) const;
    std::optional<std::vector<std::string>> GetAssetBundleDepends(std::string_view abName) const;
    const std::vector<ABUnit>& GetAllABUnit() const { return m_ABUnitArray; }
    /// -1, with a warning logged, when no bundle has exactly that name.
    int GetAssetBundleIndex(std::string_view name) const;

    /// Gives the bundle's index, also when the name is known already; -1 for an empty name.
    int AddAssetBundleName(ABUnit unit);
    /// False when the name is taken.
    bool AddAssetData(AssetData data);
    void Reset();

    SerializeData GetSerializeData() const;
    void SetSerizlizeData(SerializeData data);
    /// A file that is damaged or holds something else is logged and changes nothing.
    bool LoadFromFile(const std::string& path);
    bool Save(std::string_view outFolder) const;

    void Dump() const;

private:
    const ABUnit* UnitAt(int index) const;

    std::string m_Key;
    int64_t m_BuildTime = 0;
    std::string m_ExportPath;
    /// The file that it was read from.
    std::string m_FolderPath;
    std::vector<ABUnit> m_ABUnitArray;
    /// By lower-cased name.
    std::map<std::string, AssetData, std::less<>> m_AssetDataMap;
};

}  // namespace Dorvi
