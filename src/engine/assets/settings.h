#pragma once

#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/assets/asset.h"
#include "platform/json.h"

namespace Engine {

/// One of the JSON files in "Resources/Config/", with the user's patches laid over it.
class Settings final : public Asset {
public:
    static constexpr std::string_view kFolder = "Resources/Config/";

    /// Sets the patch: an object whose keys are names of settings assets and whose values are JSON merge patches. It
    /// belongs before their first use. Throws, in words for the user, when the patch is not of that shape.
    static void SetPatch(Platform::Json patch);
    /// Several such patches, laid on in order, each over what those before it made.
    static void SetPatches(std::vector<Platform::Json> patches);
    /// The same from a file, as `--settings` names it.
    static void LoadPatch(const std::filesystem::path& file);

    /// `Read("LocalServices")`. Throws when there is no such asset.
    static Platform::Json Read(std::string_view name);

    static std::shared_ptr<Asset> Decode(const AssetFile& file);

    explicit Settings(Platform::Json values) : m_Values(std::move(values)) {}

    const Platform::Json& values() const { return m_Values; }

private:
    Platform::Json m_Values;
};

}  // namespace Engine
