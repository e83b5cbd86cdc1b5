/*
 * Keeps one live asset per lower-cased name, in two maps: one owns its assets, the other only
 * observes them. Find looks in the owning map first, so a kept asset hides a shared one. Share
 * runs Find before it decodes an archive entry, and records the result for later callers.
 */
#include "engine/assets/asset_cache.h"

#include <set>
#include <stdexcept>
#include <unordered_map>
#include <utility>

#include "engine/assets/asset_name.h"
#include "platform/files/zip_archive.h"
#include "platform/text/utf8.h"

namespace Engine::AssetCache {
namespace {

// All by lower-cased name.
std::unordered_map<std::string, std::shared_ptr<Asset>> s_Kept;
// Weak, so an asset is freed with its last user, and the next Share decodes it again.
std::unordered_map<std::string, std::weak_ptr<Asset>> s_Shared;
std::set<std::string> s_Decoding;

}  // namespace

std::shared_ptr<Asset> Find(std::string_view name) {
    const std::string key = Platform::ToLower(name);
    if (const auto kept = s_Kept.find(key); kept != s_Kept.end()) return kept->second;
    const auto shared = s_Shared.find(key);
    return shared == s_Shared.end() ? nullptr : shared->second.lock();
}

std::shared_ptr<Asset> Share(std::string_view name, const Platform::ZipArchive& archive, std::string_view entry) {
    std::shared_ptr<Asset> asset = Find(name);
    if (asset) return asset;

    const std::string key = Platform::ToLower(name);
    // A decoder that loads other assets comes back here. If A needs B and B needs A, the second
    // insert of "a" fails, which ends the recursion.
    if (!s_Decoding.insert(key).second) throw std::runtime_error(std::string(entry) + " needs itself");
    try {
        const std::string bytes = archive.Read(entry).value();
        asset = Assets::Decode({AssetNameOf(entry), entry, bytes});
    } catch (...) {
        // Otherwise each later attempt would report that the entry needs itself.
        s_Decoding.erase(key);
        throw;
    }
    s_Decoding.erase(key);
    s_Shared[key] = asset;
    return asset;
}

void Keep(std::shared_ptr<Asset> asset) {
    const std::string key = Platform::ToLower(asset->name());
    s_Kept[key] = std::move(asset);
}

void ForgetShared() {
    s_Shared.clear();
}

void Clear() {
    ForgetShared();
    // The map is already empty when the old assets are destroyed, so a destructor that calls back
    // into the cache meets a valid map.
    std::exchange(s_Kept, {});
}

}  // namespace Engine::AssetCache
