/*
 * Opens zips of asset files and hands out single assets from them. Open reads the bytes from the
 * package or from disk, unless a bundle for that address is still alive. The constructor indexes
 * the entries by lower-cased asset name; LoadAsset looks a name up there and leaves decoding and
 * sharing to AssetCache.
 */
#include "engine/assets/asset_bundle.h"

#include <stdexcept>

#include "engine/assets/asset_cache.h"
#include "engine/assets/asset_name.h"
#include "platform/files/file.h"
#include "platform/files/package.h"
#include "platform/files/zip_archive.h"
#include "platform/text/utf8.h"

namespace Engine {
namespace {

namespace Package = Platform::Package;

// Weak, so this table keeps no bundle alive. The entry of a freed bundle locks to null, and Open
// then reads the address again.
std::map<std::string, std::weak_ptr<AssetBundle>> s_Opened;

std::optional<std::string> ReadAt(const std::string& address) {
    const std::string inPackage = Package::path().string().append(Package::kEntrySeparator);
    if (address.starts_with(inPackage)) return Package::Open()->Read(address.substr(inPackage.size()));
    return Platform::ReadFile(address);
}

}  // namespace

std::shared_ptr<AssetBundle> AssetBundle::Open(const std::string& address) {
    std::shared_ptr<AssetBundle> bundle = s_Opened[address].lock();
    if (bundle) return bundle;

    std::optional<std::string> bytes = ReadAt(address);
    if (!bytes) throw std::runtime_error("There is no bundle " + address);
    bundle = std::make_shared<AssetBundle>(address, std::move(*bytes));
    s_Opened[address] = bundle;
    return bundle;
}

void AssetBundle::ForgetOpened() {
    s_Opened.clear();
}

AssetBundle::AssetBundle(std::string address, std::string bytes)
    : m_Archive(Platform::ZipArchive::OpenMemory(std::move(bytes))) {
    SetName(std::move(address));
    // The first path of a name stays: of "a/Popup.png" and "b/popup.json", both "popup" here, the
    // one listed earlier is found by LoadAsset.
    for (const std::string& path : assetPaths()) m_Paths.emplace(Platform::ToLower(AssetNameOf(path)), path);
}

AssetBundle::~AssetBundle() = default;

const std::vector<std::string>& AssetBundle::assetPaths() const {
    return m_Archive->names();
}

std::shared_ptr<Asset> AssetBundle::LoadAsset(std::string_view name) const {
    const auto found = m_Paths.find(Platform::ToLower(name));
    if (found == m_Paths.end()) return nullptr;
    return AssetCache::Share(name, *m_Archive, found->second);
}

}  // namespace Engine
