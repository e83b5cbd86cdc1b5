/*
 * Checks where the app config singleton gets its values: from a patch over the settings, or from
 * the default asset when no other config is found.
 */
#include "resources/settings/app_config.h"

#include "core/persistence/save_cipher.h"
#include "engine/assets/settings.h"
#include "resources/loading/res_loader.h"
#include "support/engine/engine_test.h"

namespace Dorvi {
namespace {

using AppConfigTest = Testing::EngineTest;

TEST_F(AppConfigTest, ThePatchSetsTheSaveKeyAndTheLogLevel) {
    Settings::SetPatch(Platform::Json::Parse(R"({"AppConfig": {"saveKey": "another key", "logLevel": 2}})"));
    const AppConfig& config = *AppConfig::S();
    EXPECT_TRUE(config.isGuideActive());
    // The round trip works only if the current cipher already uses the patched key, with the
    // config's own iv.
    EXPECT_EQ(SaveCipher("another key", config.saveIv()).Decrypt(SaveCipher::Current().Encrypt("save")), "save");

    // The patched level takes effect on the log through this call; at 2 a warning is dropped.
    config.InitAppConfig();
    Log::w("below the level");
    EXPECT_EQ(m_Log.Count("below the level"), 0);
}

TEST_F(AppConfigTest, FallsBackOnTheDefaultAssetsAndThenOnNothing) {
    UsePackage({{"Resources/Config/DefaultProjectConfig.json", "{}"}});
    ExpectWarning("Not Find Project Config File, Try Load Default Config.");
    ExpectWarning("Not Find App Config, Will Use Default App Config.");
    ExpectError("Not Find Default App Config File!");
    m_Log.Allow("Failed to Load Asset From Resources:");
    EXPECT_FALSE(AppConfig::S());

    AddAsset("Resources/Config/DefaultAppConfig.json",
             R"({"serverPort": 8080, "saveKey": "eleven long", "saveIv": "eleven more"})");
    // The earlier failure isn't remembered: S() tries again and now finds the asset.
    EXPECT_EQ(AppConfig::S()->serverPort(), 8080u);
    EXPECT_EQ(ResLoader::activeResLoaderCount(), 0);
}

}  // namespace
}  // namespace Dorvi
