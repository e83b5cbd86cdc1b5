/*
 * Checks how a mission id loses its stage prefix and how far the reset of user data reaches. The
 * reset ends the process, so it runs in a child process, and its effect is read back from the
 * disk.
 */
#include "core/util/credit_utils.h"

#include "platform/files/file.h"
#include "platform/preferences.h"
#include "support/platform/platform_test.h"

namespace Dorvi {
namespace {

using CreditUtilsTest = Testing::PlatformTest;
namespace Preferences = Platform::Preferences;

TEST_F(CreditUtilsTest, OnlyAStagedIdLosesItsPrefix) {
    EXPECT_EQ(CreditUtils::GetOriginMissionId("stage2_daily_share"), "daily_share");
    // Has the prefix but no underscore after it, so nothing is cut. The next id has an underscore
    // but no stage prefix.
    EXPECT_EQ(CreditUtils::GetOriginMissionId("stage2"), "stage2");
    EXPECT_EQ(CreditUtils::GetOriginMissionId("daily_share"), "daily_share");
}

TEST_F(CreditUtilsTest, TheResetWipesSavesAndPreferencesAndNothingOutsideTheDataFolder) {
    const std::filesystem::path cache = Platform::DataFolder::path() / "cache";
    Platform::ReplaceFile(TempPath("elsewhere/letter"), "keep");
    Platform::ReplaceFile(cache / "save", "wipe");
    // The wipe has to remove this link without following it, or the letter outside would go too.
    std::filesystem::create_directory_symlink(TempPath("elsewhere"), cache / "link");
    Preferences::SetInt("level", 3);
    Preferences::Save();

    EXPECT_EXIT(CreditUtils::ClearUserInfo(), testing::ExitedWithCode(0), "");
    // The child changed only the files, so this process must drop its loaded copy to see the wiped
    // state.
    Preferences::Unload();
    EXPECT_FALSE(Preferences::HasKey("level"));
    EXPECT_FALSE(std::filesystem::exists(cache));

    // Now the folder itself is the link, and the letter must survive that as well.
    std::filesystem::create_directory_symlink(TempPath("elsewhere"), cache);
    EXPECT_EXIT(CreditUtils::ClearUserInfo(), testing::ExitedWithCode(0), "");
    EXPECT_TRUE(Platform::IsFile(TempPath("elsewhere/letter")));
}

}  // namespace

}  // namespace Dorvi
