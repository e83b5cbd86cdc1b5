/*
 * Maps asset names to the bundles that hold them, and loads and saves that table. Bundles stand in
 * an array and assets refer to them by position, so the array's order must not change while
 * entries exist. Each bundle added through `AddAssetBundleName` is also entered as an asset, which
 * lets the same lookups take a bundle name. Loading parses the whole file before it replaces the
 * current contents.
 */
#include "resources/bundles/asset_data_package.h"

#include <algorithm>

#include "core/base/e_runner.h"
#include "core/base/log.h"
#include "core/files/file_mgr.h"
#include "core/persistence/serialize_helper.h"
#include "platform/files/file.h"
#include "platform/nrbf/nrbf.h"
#include "platform/text/utf8.h"
#include "resources/settings/project_path_config.h"

namespace Dorvi {

AssetDataPackage::AssetDataPackage(std::string key, std::string exportPath, int64_t buildTime)
    : m_Key(std::move(key)), m_BuildTime(buildTime), m_ExportPath(std::move(exportPath)) {}

// Keys are stored in lower case by `AddAssetData`, so the lookup ignores case. The pointer leads
// into the map and must not be kept past `Reset`.
const AssetData* AssetDataPackage::GetAssetData(std::string_view name) const {
    const auto found = m_AssetDataMap.find(Platform::ToLower(name));
    return found == m_AssetDataMap.end() ? nullptr : &found->second;
}

// Gives null for an index outside the array, including the -1 that stands for no bundle.
const ABUnit* AssetDataPackage::UnitAt(int index) const {
    return index >= 0 && index < std::ssize(m_ABUnitArray) ? &m_ABUnitArray[index] : nullptr;
}

const ABUnit* AssetDataPackage::GetABUnit(std::string_view assetName) const {
    const AssetData* data = GetAssetData(assetName);
    return data ? UnitAt(data->abIndex) : nullptr;
}

std::optional<std::string> AssetDataPackage::GetAssetBundleName(std::string_view assetName, int index) const {
    const ABUnit* unit = m_AssetDataMap.contains(assetName) ? UnitAt(index) : nullptr;
    return unit ? std::optional(unit->abName) : std::nullopt;
}

std::optional<std::string> AssetDataPackage::GetAssetBundlePath(std::string_view assetName) const {
    const ABUnit* unit = GetABUnit(assetName);
    return unit ? std::optional(m_FolderPath + unit->abName) : std::nullopt;
}

// An unknown name gives nothing, while a known bundle without dependencies gives an empty list.
std::optional<std::vector<std::string>> AssetDataPackage::GetAssetBundleDepends(std::string_view abName) const {
    const ABUnit* unit = GetABUnit(abName);
    return unit ? std::optional(unit->abDepends) : std::nullopt;
}

// Searches the array itself, so unlike `GetAssetData` it needs the exact case.
int AssetDataPackage::GetAssetBundleIndex(std::string_view name) const {
    const auto found = std::ranges::find(m_ABUnitArray, name, &ABUnit::abName);
    if (found != m_ABUnitArray.end()) return static_cast<int>(found - m_ABUnitArray.begin());
    Log::w("Failed Find AssetBundleIndex By Name:{0}", name);
    return -1;
}

// A name that is already known gives its existing index, and the new unit is dropped along with
// its dependencies. An empty name gives -1.
int AssetDataPackage::AddAssetBundleName(ABUnit unit) {
    if (unit.abName.empty()) return -1;
    if (const AssetData* known = GetAssetData(unit.abName)) return known->abIndex;
    const int index = static_cast<int>(m_ABUnitArray.size());
    // The name is read from the stored element, since `unit` has been moved from.
    AddAssetData({m_ABUnitArray.emplace_back(std::move(unit)).abName, index, eResType::kAssetBundle});
    return index;
}

// The first entry for a name wins; a later one is logged and refused with false. Names that differ
// only in case count as the same.
bool AssetDataPackage::AddAssetData(AssetData data) {
    const std::string key = Platform::ToLower(data.assetName);
    // A trailing space is reported, but the entry is added all the same.
    if (key.ends_with(' ')) Log::e("Asset Name Is InValid:{0}", key);
    const auto [entry, isNew] = m_AssetDataMap.try_emplace(key, data);
    if (isNew) return true;

    const auto bundleOf = [this](const AssetData& asset) {
        return UnitAt(asset.abIndex) ? UnitAt(asset.abIndex)->abName : std::string();
    };
    const std::string oldBundle = bundleOf(entry->second);
    const std::string text =
        fmt::format("Already Add AssetData :{} \n OldAB:{}      NewAB:{}", data.assetName, oldBundle, bundleOf(data));
    // Duplicates of names ending in "spritesdata", or of assets whose first bundle has "anim" in
    // its name, are only a warning.
    const bool isExpected = data.assetName.ends_with("spritesdata") || oldBundle.find("anim") != oldBundle.npos;
    isExpected ? Log::w(text) : Log::e(text);
    return false;
}

// Key, build time and paths stay as they are.
void AssetDataPackage::Reset() {
    m_ABUnitArray.clear();
    m_AssetDataMap.clear();
}

AssetDataPackage::SerializeData AssetDataPackage::GetSerializeData() const {
    SerializeData data{.key = m_Key, .bundles = m_ABUnitArray, .buildTime = m_BuildTime};
    for (const auto& [name, asset] : m_AssetDataMap) data.assets.push_back(asset);
    return data;
}

void AssetDataPackage::SetSerizlizeData(SerializeData data) {
    Reset();
    m_Key = std::move(data.key);
    m_BuildTime = data.buildTime;
    // Moved in whole, so that the positions stored in the assets stay right, and before the
    // assets, because the message about a duplicate looks up bundle names.
    m_ABUnitArray = std::move(data.bundles);
    for (AssetData& asset : data.assets) AddAssetData(std::move(asset));
}

bool AssetDataPackage::LoadFromFile(const std::string& path) {
    if (path.empty()) return false;
    const auto graph = SerializeHelper::DeserializeBinary(FileMgr::S()->OpenReadStream(path));
    if (!graph) {
        Log::e("Failed Deserialize AssetDataTable:{0}", path);
        return false;
    }
    std::optional<SerializeData> data;
    // If reading the graph fails, `data` stays empty and the package keeps what it had.
    ERunner::Run([&] { data = SerializeData::From(*graph); });
    if (!data) {
        Log::e("Failed Load AssetDataTable:{0}", path);
        return false;
    }
    m_FolderPath = path;
    SetSerizlizeData(std::move(*data));
    return true;
}

bool AssetDataPackage::Save(std::string_view outFolder) const {
    // Nothing is put between the folder and the export path, so one of them must bring the
    // separator.
    const std::string path = fmt::format("{}{}/{}", outFolder, m_ExportPath, ProjectPathConfig::abConfigfileName());
    const bool isSaved = ERunner::Run([&] { Platform::ReplaceFile(path, GetSerializeData().Serialize()); });
    isSaved ? Log::i("Success Save AssetDataTable:{0}", path) : Log::e("Failed Save AssetDataTable:{0}", path);
    return isSaved;
}

void AssetDataPackage::Dump() const {
    constexpr std::string_view kBegin = " #DUMP AssetBundleNameArray BEGIN\n";
    constexpr std::string_view kEnd = " #DUMP AssetBundleNameArray END\n";
    std::string bundles, assets;
    for (const ABUnit& unit : m_ABUnitArray) bundles += unit.ToString() + '\n';
    for (const auto& [name, asset] : m_AssetDataMap) assets += name + '\n';
    // Arguments 1 and 2 are used twice, to frame first the bundles and then the asset names.
    Log::i("#DUMP AssetDataGroup :{0}\n{1}{3}{2}{1}{4}{2}#DUMP AssetDataGroup END", m_Key, kBegin, kEnd, bundles,
           assets);
}

}  // namespace Dorvi
