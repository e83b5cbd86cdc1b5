/*
 * Checks that preferences outlast a restart, a damaged file and a failed save. Unload plays the
 * part of the restart: it drops what is in memory, so the next access has to load the file again.
 * Tests that need particular contents write the file themselves and then read it through
 * Preferences or Device. The expected log messages are announced before the calls that cause them.
 */
#include "platform/preferences.h"

#include <cmath>

#include "platform/device.h"
#include "platform/files/file.h"
#include "support/platform/full_disk.h"
#include "support/platform/platform_test.h"

namespace Platform {
namespace {

class PreferencesTest : public Testing::PlatformTest {
protected:
    const std::filesystem::path m_File = DataFolder::path() / "preferences.json";
};

TEST_F(PreferencesTest, SavedValuesKeepTheirKindAcrossARestart) {
    ExpectError("The preference whole can't hold");
    Preferences::SetInt("count", -3);
    Preferences::SetFloat("whole", 2);
    // NAN is refused with the error expected above, and the 2 set before it stays, as the read
    // after the reload shows.
    Preferences::SetFloat("whole", NAN);
    // A third has no finite decimal form, so the file must hold enough digits to give back the
    // very same float.
    Preferences::SetFloat("third", 1.0f / 3);
    Preferences::SetString("text", "a\"\nç");
    Preferences::SetInt("deleted", 1);
    Preferences::Save();
    // The key is already in the file by now, so the second save has to take it out again.
    Preferences::DeleteKey("deleted");
    Preferences::Save();
    Preferences::SetInt("unsaved", 1);
    Preferences::Unload();

    EXPECT_EQ(Preferences::GetInt("count"), -3);
    EXPECT_EQ(Preferences::GetFloat("whole"), 2);
    // The value 2 was stored as a float, and a whole float is still not an integer, so the default
    // of 9 comes back.
    EXPECT_EQ(Preferences::GetInt("whole", 9), 9);
    EXPECT_EQ(Preferences::GetFloat("third"), 1.0f / 3);
    EXPECT_EQ(Preferences::GetString("text"), "a\"\nç");
    EXPECT_FALSE(Preferences::HasKey("deleted"));
    EXPECT_FALSE(Preferences::HasKey("unsaved"));
}

TEST_F(PreferencesTest, ADamagedFileIsKeptAsideAndReported) {
    ExpectError("preferences.json.damaged");
    // The text breaks off inside a key, so the file as a whole can't be parsed; even the complete
    // "count" before the break is given up and 7 is returned.
    ReplaceFile(m_File, R"({"count": 4, "cut)");
    EXPECT_EQ(Preferences::GetInt("count", 7), 7);
    Preferences::SetInt("count", 1);
    EXPECT_TRUE(Preferences::Save());
    // Saving afresh must not touch the copy that was put aside.
    EXPECT_EQ(ReadFile(m_File.string() + ".damaged"), R"({"count": 4, "cut)");
}

TEST_F(PreferencesTest, AValueThatFitsNoKindStartsAfreshAndTheOthersAreKept) {
    const std::string id = Device::uniqueId();
    Preferences::Save();
    Preferences::Unload();
    // The values fail in different ways: 1e308 fits a double but not the float that GetFloat
    // returns, 1e400 overflows to infinity even as a double, and null and NaN are no usable value
    // at all. The entries between them must survive.
    const std::string damaged =
        R"({"device_unique_id": ")" + id +
        R"(", "HasRate": 1e308, "media_source": "net", "count": 4, "text": null, "Rated": 1e400, "Shown": NaN})";
    ReplaceFile(m_File, damaged);
    ExpectWarning("The preference HasRate (1e+308 is out of range) can't be read");
    ExpectWarning("The preference text (expected a string, found null) can't be read");
    ExpectWarning("The preference Rated (expected a number, found inf, which is not a finite number) can't be read");
    ExpectWarning("The preference Shown (expected a number, found nan, which is not a finite number) can't be read");
    ExpectWarning("preferences.json.damaged");
    // The first access after the file was replaced, so it loads the file. The id must be the old
    // one although its neighbours are damaged.
    EXPECT_EQ(Device::uniqueId(), id);
    EXPECT_EQ(Preferences::GetFloat("HasRate", 7), 7);
    EXPECT_FALSE(Preferences::HasKey("text"));
    EXPECT_FALSE(Preferences::HasKey("Rated"));
    EXPECT_FALSE(Preferences::HasKey("Shown"));
    EXPECT_EQ(Preferences::GetString("media_source"), "net");
    EXPECT_EQ(Preferences::GetInt("count"), 4);
    EXPECT_EQ(ReadFile(m_File.string() + ".damaged"), damaged);

    // What was kept is on the disk already, without a save.
    Preferences::Unload();
    EXPECT_EQ(Device::uniqueId(), id);
    EXPECT_EQ(Preferences::GetString("media_source"), "net");

    // A bad device id is the one value that a new device id replaces.
    ReplaceFile(m_File, R"({"device_unique_id": null, "count": 5})");
    Preferences::Unload();
    ExpectWarning("The preference device_unique_id");
    EXPECT_NE(Device::uniqueId(), id);
    EXPECT_EQ(Preferences::GetInt("count"), 5);
}

TEST_F(PreferencesTest, AFailedSaveIsTriedAgainAndANeedlessOneIsSkipped) {
    ExpectError("can't be saved");
    Preferences::SetInt("count", 1);
    {
        // Saving fails as long as this object lives, so the block has to end before the next
        // attempt.
        const Testing::FullDisk full;
        EXPECT_FALSE(Preferences::Save());
    }
    // A failed save must leave the changes marked as unsaved, or this call would have nothing to
    // write.
    EXPECT_TRUE(Preferences::Save());
    // With the file gone, a later write would show: setting the same value again changes nothing,
    // so Save succeeds without creating the file.
    EXPECT_TRUE(std::filesystem::remove(m_File));

    Preferences::SetInt("count", 1);
    EXPECT_TRUE(Preferences::Save());
    EXPECT_FALSE(IsFile(m_File));
}

TEST_F(PreferencesTest, TheDeviceIdLastsAsLongAsThePreferences) {
    const std::string id = Device::uniqueId();
    // Nothing has called Save, and unloading drops unsaved values, so the id must have reached the
    // disk when it was made.
    Preferences::Unload();
    EXPECT_EQ(Device::uniqueId(), id);
    Preferences::DeleteAll();
    EXPECT_NE(Device::uniqueId(), id);
}

TEST(Device, NamesTheLanguageOfTheLocale) {
    // For Chinese the territory decides between the two scripts, and what follows the dot is
    // ignored. "fil" begins like "fi", the code for Finnish, so comparing two letters would not be
    // enough.
    for (const auto& [locale, language] : {std::pair{"pt_BR.UTF-8", "Portuguese"},
                                           {"zh_TW.UTF-8", "ChineseTraditional"},
                                           {"zh_CN", "ChineseSimplified"},
                                           {"fil_PH", "Unknown"},
                                           {"C", "Unknown"}}) {
        // LC_ALL outranks the other locale variables, so the settings of the machine have no
        // influence.
        setenv("LC_ALL", locale, 1);
        EXPECT_EQ(Device::systemLanguage(), language);
    }
}

}  // namespace
}  // namespace Platform
