/*
 * Gathers language tables, loose folders, bundles and extra files into one list of entries and
 * zips it. Everything on its way into the package goes through one function, which claims the name
 * and then puts the assets folder in front. A second set of claimed names spans all the bundles,
 * so that two of them can't hold an asset of the same name.
 */
#include "asset_packer/packer.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <map>
#include <set>
#include <stdexcept>

#include <fmt/core.h>

#include "asset_packer/baking.h"
#include "asset_packer/language_tables.h"
#include "asset_packer/source_files.h"
#include "engine/assets/asset_name.h"
#include "engine/assets/bundle_builder.h"
#include "platform/files/package.h"
#include "platform/text/utf8.h"
#include "platform/time/date_time.h"

namespace Packer {
namespace {

namespace fs = std::filesystem;
using Platform::ZipEntry;

/// Names that must differ in more than letter case.
class UniqueNames {
public:
    // The lower-case name is the key, so "Ball" and "ball" collide. The first file keeps the name
    // and is quoted in the error for the second.
    void Claim(std::string_view name, const fs::path& file) {
        const auto [first, isNew] = m_Files.emplace(Platform::ToLower(name), file);
        if (isNew) return;
        throw std::runtime_error(
            fmt::format("{}: the name {} is taken by {}", file.string(), name, first->second.string()));
    }

private:
    std::map<std::string, fs::path> m_Files;
};

// Gives engine ticks, counted in whole seconds from the Unix epoch. The environment variable wins
// over the files' times; a folder without files would give the epoch itself.
int64_t BuildTimeOf(const fs::path& folder) {
    int64_t seconds = 0;
    if (const char* fixed = std::getenv("SOURCE_DATE_EPOCH")) {
        seconds = std::atoll(fixed);
    } else {
        for (const fs::path& file : ListFiles(folder)) {
            const auto written = std::chrono::file_clock::to_sys(fs::last_write_time(file));
            seconds = std::max(seconds, written.time_since_epoch() / std::chrono::seconds(1));
        }
    }
    return Platform::DateTime::UnixEpoch().ticks() + seconds * Platform::kTicksPerSecond;
}

// Only the first part below the root counts: "bundles/fruit/a/b.svg" yields "bundles/fruit". The
// set drops repeats and fixes the order, and a folder without files does not appear.
std::set<fs::path> BundleFolders(const fs::path& root) {
    std::set<fs::path> folders;
    for (const fs::path& file : ListFiles(root)) {
        if (file.parent_path() == root) throw std::runtime_error(file.string() + ": belongs in a bundle's folder");
        folders.insert(root / *file.lexically_relative(root).begin());
    }
    return folders;
}

}  // namespace

std::string Pack(const fs::path& assetsFolder, const fs::path& cacheFolder, const std::vector<ExtraFile>& extraFiles) {
    std::vector<ZipEntry> entries;
    UniqueNames paths;
    // The claim has to come before the prefix is inserted and the entry moved away. It leaves out
    // the asset suffix, so names that differ only in that suffix collide.
    const auto add = [&](ZipEntry entry, const fs::path& source) {
        paths.Claim(Engine::WithoutAssetSuffix(entry.name), source);
        entry.name.insert(0, Platform::Package::kAssetsFolder);
        entries.push_back(std::move(entry));
    };

    for (ZipEntry& table : MakeLanguageTables(assetsFolder / "text")) add(std::move(table), assetsFolder / "text");
    for (const fs::path folder : {"Resources", "config"}) {
        for (ZipEntry& file : BakeFolder(assetsFolder / folder, cacheFolder)) {
            file.name = folder / file.name;
            // Worked out before the entry is moved, and used only to name the file in an error.
            const fs::path source = assetsFolder / file.name;
            add(std::move(file), source);
        }
    }

    UniqueNames bundled;
    for (const fs::path& folder : BundleFolders(assetsFolder / "bundles")) {
        const std::vector<ZipEntry> files = BakeFolder(folder, cacheFolder);
        // Claimed while the baked files still have their own names, before the bundle is built
        // from them.
        for (const ZipEntry& file : files) bundled.Claim(Engine::AssetNameOf(file.name), folder / file.name);
        for (ZipEntry& file : Engine::BuildBundle(folder.filename(), files, BuildTimeOf(folder))) {
            add(std::move(file), folder);
        }
    }

    // Extra files get the same prefix as the rest and may not take a name that is already in use.
    for (const auto& [name, source] : extraFiles) add({name, ReadSource(source), false}, source);
    return Platform::BuildZip(entries);
}

}  // namespace Packer
