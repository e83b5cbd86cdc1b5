/*
 * Brings up the components and managers that resource tests need, then lets a test read tables or
 * add its own files as downloaded bundles. AddAsset builds on AddBundle, which writes the bundle's
 * files and has the resource manager read its tables again.
 */
#include "support/resources/resources_test.h"

#include "core/core_components.h"
#include "core/files/file_path.h"
#include "engine/assets/asset_name.h"
#include "engine/assets/bundle_builder.h"
#include "platform/files/file.h"
#include "platform/text/utf8.h"
#include "resources/language/i18_mgr.h"
#include "resources/language/language_table.h"
#include "resources/loading/res_mgr.h"
#include "resources/resource_components.h"
#include "resources/settings/app_config.h"
#include "resources/tables/framework/const_table.h"
#include "resources/tables/table_read_thread_work.h"

namespace Testing {

using namespace Dorvi;

ResourcesTest::ResourcesTest() {
    RegisterCoreComponents();
    RegisterResourceComponents();
    I18Mgr::S()->Init();
    ResMgr::S()->InitResMgr();
    AppConfig::S();
}

void ResourcesTest::LoadTables(const std::vector<TDTableMetaData>& tables) {
    // Reads one table after another, in the order given.
    for (const TDTableMetaData& table : tables) TableReadThreadWork::ReadSync(table.onParse(), table.tableName());
}

void ResourcesTest::LoadBasicTables() {
    LoadTables({TDLanguageTable::GetLanguageMetaData(), TDConstTable::metaData()});
}

void ResourcesTest::AddBundle(const std::string& key, const std::vector<Platform::ZipEntry>& files, int64_t buildTime) {
    for (const Platform::ZipEntry& file : BuildBundle(key, files, buildTime)) {
        Platform::ReplaceFile(FilePath::persistentDataPath4Res() + file.name, file.content);
    }
    // Comes after the loop, so that the reload finds all files of the bundle in place.
    ResMgr::S()->ReloadABTable();
}

std::shared_ptr<Asset> ResourcesTest::AddAsset(std::string_view fileName, std::string_view text) {
    // Built-in names get no bundle and go only to the engine fixture.
    if (!fileName.starts_with(kBuiltInPrefix)) {
        // The key comes from the lower-case asset name, so names that differ only in case share
        // one. The build time stays at its default, INT64_MAX, which no other bundle can exceed.
        AddBundle("fixture_" + Platform::ToLower(AssetNameOf(fileName)), {{std::string(fileName), std::string(text)}});
    }
    return EngineTest::AddAsset(fileName, text);
}

}  // namespace Testing
