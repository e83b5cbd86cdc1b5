#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "resources/tables/table_meta_data.h"
#include "support/engine/engine_test.h"

namespace Testing {

/// The resource manager over the built package, as the first start-up step leaves it: asset tables read, and the save
/// files' key set. The log level stays as it is.
class ResourcesTest : public EngineTest {
protected:
    ResourcesTest();

    /// Reads these tables from the package now: `LoadTables({TDConstTable::metaData()})`.
    static void LoadTables(const std::vector<Dorvi::TDTableMetaData>& tables);
    /// The language table, in Portuguese unless the language was changed, and the table of constants.
    static void LoadBasicTables();

    /// Puts a bundle of these files, and its asset table, among the downloads and reloads the asset tables.
    static void AddBundle(const std::string& key, const std::vector<Platform::ZipEntry>& files,
                          int64_t buildTime = INT64_MAX);
    /// Like the engine fixture's, but loaders find the asset too. It stands in for a shipped one of the same name.
    std::shared_ptr<Engine::Asset> AddAsset(std::string_view fileName, std::string_view text);
};

}  // namespace Testing
