/*
 * Reads JSON settings and lays patches over them while decoding. SetPatches checks and stores the
 * patches and makes the cache forget shared assets, so that the next load decodes with them.
 * Settings objects that somebody already holds keep their old values.
 */
#include "engine/assets/settings.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/core.h>

#include "engine/assets/asset_cache.h"
#include "engine/assets/catalogue.h"
#include "platform/files/file.h"

namespace Engine {
namespace {

using Platform::Json;

std::vector<Json> s_Patches;

std::string NameInFolder(std::string_view name) {
    return std::string(Settings::kFolder).append(name);
}

}  // namespace

void Settings::SetPatch(Json patch) {
    std::vector<Json> patches;
    patches.push_back(std::move(patch));
    SetPatches(std::move(patches));
}

void Settings::SetPatches(std::vector<Json> patches) {
    const std::vector<std::string> known = Catalogue::ShippedNames(".json");
    for (const Json& patch : patches) {
        if (!patch.isObject()) throw std::runtime_error("expected an object keyed by the names of settings");
        for (const auto& [name, changes] : patch.AsObject()) {
            // "LocalServices" is sought as "Resources/Config/LocalServices". The comparison is
            // exact, so letter case counts here, although asset lookup ignores it.
            if (std::ranges::find(known, NameInFolder(name)) == known.end()) {
                throw std::runtime_error(fmt::format("there are no settings named \"{}\"", name));
            }
            if (!changes.isObject()) throw std::runtime_error(fmt::format("\"{}\" must be an object", name));
        }
    }
    // Reached only when all patches have passed, so a rejected list leaves the earlier patches in
    // force.
    s_Patches = std::move(patches);
    AssetCache::ForgetShared();
}

void Settings::LoadPatch(const std::filesystem::path& file) {
    const std::optional<std::string> text = Platform::ReadFile(file);
    try {
        // Thrown inside the try so that this message, too, gets the file's path in front.
        if (!text) throw std::runtime_error("no such file");
        SetPatch(Json::Parse(*text));
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(fmt::format("{}: {}", file.string(), error.what()));
    }
}

Json Settings::Read(std::string_view name) {
    return Assets::Load<Settings>(NameInFolder(name))->values();
}

std::shared_ptr<Asset> Settings::Decode(const AssetFile& file) {
    try {
        Json values = Json::Parse(file.bytes);
        for (const Json& patch : s_Patches) {
            // Patches are merged in list order: if one sets a value to 1 and the next sets it to
            // 2, the result is 2. In a JSON merge patch, null removes a member.
            if (const Json* changes = patch.Find(file.name)) values.MergePatch(*changes);
        }
        return std::make_shared<Settings>(std::move(values));
    } catch (const Platform::JsonError& error) {
        throw std::runtime_error(fmt::format("{}: {}", file.path, error.what()));
    }
}

}  // namespace Engine
