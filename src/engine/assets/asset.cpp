/*
 * Turns files into assets by their suffix and answers lookups by name. Find asks the cache first
 * and then the catalogue, whose loads come back through the cache into Decode, which picks a
 * decoder from the table that RegisterKind fills. A kind has to be registered before a file of it
 * is decoded.
 */
#include "engine/assets/asset.h"

#include <map>
#include <stdexcept>

#include <fmt/core.h>

#include "engine/assets/asset_cache.h"
#include "engine/assets/catalogue.h"
#include "engine/assets/settings.h"
#include "platform/type_name.h"

namespace Engine::Assets {
namespace {

// Settings can be read before there is a runtime to register the other kinds.
std::map<std::string, Decoder> s_Decoders{{".json", &Settings::Decode}};

}  // namespace

void RegisterKind(std::string_view suffix, Decoder decode) {
    s_Decoders[std::string(suffix)] = decode;
}

std::shared_ptr<Asset> Decode(const AssetFile& file) {
    Decoder best = nullptr;
    size_t bestLength = 0;
    for (const auto& [suffix, decode] : s_Decoders) {
        // If both ".json" and ".template.json" are registered, "Popup.template.json" matches each;
        // the second wins with 14 characters against 5, in whatever order the map yields them.
        if (!file.path.ends_with(suffix) || suffix.size() <= bestLength) continue;
        best = decode;
        bestLength = suffix.size();
    }
    if (!best) throw std::runtime_error(fmt::format("{}: unknown kind of asset", file.path));
    std::shared_ptr<Asset> asset = best(file);
    asset->SetName(std::string(file.name));
    return asset;
}

void Add(std::shared_ptr<Asset> asset) {
    AssetCache::Keep(std::move(asset));
}

void Clear() {
    // This also drops the catalogue's indexes and open bundles, which the cache's own Clear does
    // not touch.
    Catalogue::SetLocator(nullptr);
    AssetCache::Clear();
}

std::shared_ptr<Asset> Find(std::string_view name) {
    const std::shared_ptr<Asset> asset = AssetCache::Find(name);
    return asset ? asset : Catalogue::Load(name);
}

void ThrowMissing(std::string_view name, const std::type_info& wanted) {
    throw std::runtime_error(fmt::format("there is no {} named \"{}\"", Platform::ShortTypeName(wanted), name));
}

}  // namespace Engine::Assets
