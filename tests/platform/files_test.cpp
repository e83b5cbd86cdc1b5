/*
 * Runs the file layer against real temporary folders: replacing, appending and setting files
 * aside, the lock on the data folder and its default place, ZIP archives and the asset package.
 * Failures are provoked on purpose, by a simulated full disk, a file where a folder belongs or
 * altered archive bytes, and the tests then look at what is left behind.
 */
#include <cstdlib>

#include <pwd.h>
#include <unistd.h>

#include "platform/crypto.h"
#include "platform/files/file.h"
#include "platform/files/package.h"
#include "support/platform/full_disk.h"
#include "support/platform/platform_test.h"

namespace Platform {
namespace {

using FilesTest = Testing::PlatformTest;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST_F(FilesTest, AFailedReplacementKeepsTheOldContentAndLeavesNoLitter) {
    const auto path = TempPath("new/folder/save");
    // An absent file reads as an empty optional, not as an error. The replacement below also has
    // to create the two missing folders.
    EXPECT_FALSE(ReadFile(path));
    ReplaceFile(path, "the old content");
    {
        const Testing::FullDisk full;
        EXPECT_THROW(ReplaceFile(path, "the new content"), std::system_error);
    }
    EXPECT_EQ(ReadFile(path), "the old content");
    // One entry in the folder means that the failed attempt left no temporary file beside the
    // save.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(path.parent_path()), {}), 1);

    ReplaceFile(path, "new");
    AppendFile(path, "er");
    EXPECT_EQ(ReadFile(path), "newer");
}

TEST_F(FilesTest, AFailedAppendLeavesNoPart) {
    const auto path = TempPath("log");
    ReplaceFile(path, "a\n");
    {
        // The first bytes still fit.
        const Testing::FullDisk full;
        // Part of the line can reach the file before the failure, so the append has to cut the
        // file back. Otherwise the next append would continue a broken line.
        EXPECT_THROW(AppendFile(path, "a line too long to fit\n"), std::system_error);
    }
    AppendFile(path, "b\n");
    EXPECT_EQ(ReadFile(path), "a\nb\n");
}

TEST_F(FilesTest, KeepingAsideOverwritesNothing) {
    // The second round finds the first copy's name taken and must move on to a numbered one.
    for (const char* content : {"first", "second"}) {
        ReplaceFile(TempPath("save"), content);
        KeepAside(TempPath("save"));
    }
    EXPECT_FALSE(IsFile(TempPath("save")));
    EXPECT_EQ(ReadFile(TempPath("save.damaged")), "first");
    EXPECT_EQ(ReadFile(TempPath("save.damaged.2")), "second");
}

TEST_F(FilesTest, NamesThatLeaveTheirFolderAreRecognised) {
    for (const char* path : {"a", "a/b.txt", "a..b/c"}) EXPECT_TRUE(IsContainedPath(path)) << path;
    // Climbing is refused even where the path ends at its starting folder, as "a/.." does, while
    // the dots inside "a..b" are part of a name.
    for (const char* path : {"", "/etc", "..", "a/../../b", "a/.."}) EXPECT_FALSE(IsContainedPath(path)) << path;
}

TEST_F(FilesTest, ADataFolderServesOneInstanceAtATime) {
    {
        const DataFolder first(TempPath("profile"));
        // The trailing slash spells the same folder differently, and the lock must still be found
        // taken.
        EXPECT_THAT([&] { DataFolder second(TempPath("profile/")); },
                    ThrowsMessage<std::runtime_error>(HasSubstr("already running")));
        EXPECT_EQ(DataFolder::path(), TempPath("profile"));
    }
    EXPECT_NO_THROW(DataFolder{TempPath("profile")});

    // A plain file in the parent's place makes creating the folder impossible.
    ReplaceFile(TempPath("file"), "");
    EXPECT_THAT([&] { DataFolder inFile(TempPath("file/profile")); },
                ThrowsMessage<std::runtime_error>(HasSubstr("Can't create the data folder")));
}

TEST_F(FilesTest, WithoutAHomeInTheEnvironmentTheDataFolderIsInTheAccountsHome) {
    const passwd* account = getpwuid(getuid());
    ASSERT_NE(account, nullptr);
    const std::filesystem::path accountsOwn = std::filesystem::path(account->pw_dir) / ".local/share/tallowin";
    // The values are copied into strings because setenv and unsetenv may invalidate what getenv
    // returned. The flags tell an unset variable from an empty one.
    const auto restore = [home = std::string(std::getenv("HOME") ? std::getenv("HOME") : ""),
                          hadHome = std::getenv("HOME") != nullptr,
                          dataHome = std::string(std::getenv("XDG_DATA_HOME") ? std::getenv("XDG_DATA_HOME") : ""),
                          hadDataHome = std::getenv("XDG_DATA_HOME") != nullptr] {
        hadHome ? setenv("HOME", home.c_str(), 1) : unsetenv("HOME");
        hadDataHome ? setenv("XDG_DATA_HOME", dataHome.c_str(), 1) : unsetenv("XDG_DATA_HOME");
    };
    unsetenv("XDG_DATA_HOME");
    // A home that is unset, empty or relative is no usable base, so the account database decides.
    for (const char* home : {static_cast<const char*>(nullptr), "", "relative"}) {
        home ? setenv("HOME", home, 1) : unsetenv("HOME");
        EXPECT_EQ(DataFolder::DefaultPath(), accountsOwn) << (home ? home : "unset");
    }
    setenv("HOME", "/elsewhere", 1);
    EXPECT_EQ(DataFolder::DefaultPath(), "/elsewhere/.local/share/tallowin");
    // HOME still says /elsewhere here, so the result shows which variable wins.
    setenv("XDG_DATA_HOME", "/data", 1);
    EXPECT_EQ(DataFolder::DefaultPath(), "/data/tallowin");
    restore();
}

TEST_F(FilesTest, AnArchiveGivesBackItsEntries) {
    const std::string large = RandomBytes(200'000);
    const auto archive = ZipArchive::OpenMemory(BuildZip({{"b/Large.bin", large}, {"b/", ""}, {"empty", "", false}}));
    // The folder entry "b/" is not among the names.
    EXPECT_THAT(archive->names(), testing::ElementsAre("b/Large.bin", "empty"));
    // Lookup ignores letter case unless asked for an exact match, as below for "EMPTY".
    EXPECT_TRUE(archive->Read("B/large.BIN") == large);
    EXPECT_EQ(archive->Read("empty"), "");
    EXPECT_FALSE(archive->Read("absent"));
    EXPECT_FALSE(archive->Contains("EMPTY", LetterCase::Exact));
    EXPECT_THAT(ZipArchive::OpenMemory(BuildZip({}))->names(), testing::IsEmpty());
}

TEST_F(FilesTest, ADamagedArchiveIsAnErrorAndNeverWrongBytes) {
    std::string bytes = BuildZip({{"entry", "some content", false}});
    // A ZIP file keeps its directory at the end, so half a file has none.
    EXPECT_THROW(ZipArchive::OpenMemory(bytes.substr(0, bytes.size() / 2)), std::runtime_error);
    EXPECT_THROW(ZipArchive::OpenMemory(""), std::runtime_error);

    // The entry is stored uncompressed, so its text can be found in the raw bytes. Changing one
    // letter keeps the lengths and structure intact and leaves the checksum to notice.
    bytes[bytes.find("some")] = 'S';
    EXPECT_THAT([&] { ZipArchive::OpenMemory(bytes)->Read("entry"); },
                ThrowsMessage<std::runtime_error>(HasSubstr("entry is damaged")));
}

TEST_F(FilesTest, AMissingPackageHasNoAssets) {
    UsePackage({{"a.txt", "A"}});
    EXPECT_EQ(Package::ReadAsset("a.txt"), "A");

    // Setting a new path must also drop the package opened before, or "a.txt" would still be
    // found. Reading from an absent package gives nothing, whereas opening it throws with the
    // file's name.
    Package::SetPath(TempPath("absent.pak"));
    EXPECT_FALSE(Package::ReadAsset("a.txt"));
    EXPECT_THAT(Package::Open, ThrowsMessage<std::runtime_error>(HasSubstr("absent.pak")));
}

}  // namespace
}  // namespace Platform
