/*
 * Follows a record through DataClassHandler: loaded from an encrypted JSON file or made fresh,
 * changed, marked dirty and written back. The Wallet record supplies the data, and SaveTest
 * configures the cipher, which must happen before a save is read or written. Most checks call
 * TakeSavedCoins, which consumes the file, so that a later file proves a new write. The tests also
 * cover auto save, full disks, damaged files, and reading from streams and the package.
 */
#include "core/persistence/data_class_handler.h"

#include <sstream>

#include "core/events/event_system.h"
#include "core/persistence/save_cipher.h"
#include "platform/files/file.h"
#include "platform/text/strings.h"
#include "support/engine/engine_test.h"
#include "support/platform/full_disk.h"

namespace Dorvi {

/// Outside the unnamed namespace, because its full name decides the name of its file.
struct Wallet : IDataClass {
    // The recorder is static, so the dirty flag belongs to the class rather than to one object.
    // Wallets that are read back for a check attach to it too.
    static inline DataDirtyRecorder s_Recorder;

    Wallet() { SetDirtyRecorder(&s_Recorder); }

    // A fresh record starts with 10 coins, while the member's own default is 0. The tests use this
    // to tell a new record from a loaded one whose coins could not be read.
    void InitWithEmptyData() override { coins = 10; }
    void OnDataLoadFinish() override {
        // Throwing here rejects a file that parsed well, and the handler then treats it like a
        // damaged one.
        if (coins < 0) throw std::runtime_error("in debt");
    }
    void MapJson(Platform::JsonFields& fields) { fields("coins", coins)("owner", owner); }

    int coins = 0;
    std::string owner = "João";
};

namespace {

using Handler = DataClassHandler<Wallet>;
using Platform::ReadFile;
using Platform::ReplaceFile;

class SaveTest : public Testing::EngineTest {
protected:
    // The cipher is set up in the constructor, so it is ready before the body of a test touches
    // the handler.
    SaveTest() { SaveCipher::Configure("hello world", "other words"); }

    static void Store(std::string_view json) {
        ReplaceFile(Handler::dataFilePath(), SaveCipher::Current().Encrypt(json));
    }

    // Changing a member does not mark the record by itself; without SetDataDirty a plain Save
    // would skip it.
    static void Earn() {
        ++Handler::data()->coins;
        Handler::data()->SetDataDirty();
    }

    /// The coins in the file, which is then removed so that the next write shows.
    static std::optional<int> TakeSavedCoins() {
        // The file is read straight from disk, past the handler's record in memory. No file gives
        // nullopt, which the tests read as "nothing was written".
        const auto saved = SerializeHelper::DeserializeJson<Wallet>(Handler::dataFilePath(), true);
        std::filesystem::remove(Handler::dataFilePath());
        return saved ? std::optional(saved->coins) : std::nullopt;
    }

    /// Key and IV are the first 16 characters, in upper case, of the Base64 of the fixture's two texts.
    static int RunOpenssl(std::string_view direction, const std::string& in, const std::string& out) {
        // The -K and -iv options take hex digits, hence ToHex, and -A keeps the Base64 on one
        // line. The result is the exit status, 0 for success.
        return std::system(fmt::format("openssl enc {} -aes-128-cbc -base64 -A -K {} -iv {} -in '{}' -out '{}'",
                                       direction, Platform::ToHex("AGVSBG8GD29YBGQ="),
                                       Platform::ToHex("B3ROZXIGD29YZHM="), in, out)
                               .c_str());
    }
};

TEST_F(SaveTest, TheFileIsNamedByTheHashOfTheClass) {
    // These numbers must stay fixed: a save is found by the hash in its file name, so another hash
    // would lose sight of existing files.
    EXPECT_EQ(SaveFiles::HashName("abc"), 1099313834);
    EXPECT_EQ(SaveFiles::HashName("ab"), 1093630535);
    EXPECT_EQ(SaveFiles::HashName("a"), 372029373);

    const std::string folder = Platform::DataFolder::path() / "cache/";
    Handler::SetFileNameKey("_2");
    // The key set above is appended to the hash. With ENCRY off, the name is the readable class
    // name, with a dot in place of the two colons.
    EXPECT_EQ(Handler::dataFilePath(), folder + "-1573264933_2");
    Handler::ENCRY = false;
    EXPECT_EQ(Handler::GetDataFilePathByType(typeid(Wallet)), folder + "Dorvi.Wallet");
}

TEST_F(SaveTest, OpensslReadsOurSaveAndWeReadItsOwn) {
    ReplaceFile(TempPath("in.json"), R"({"coins": 77, "owner": "Inês"})");
    ASSERT_EQ(RunOpenssl("-e", TempPath("in.json"), Handler::dataFilePath()), 0);
    Handler::Load();
    EXPECT_EQ(Handler::data()->coins, 77);
    EXPECT_FALSE(Handler::data()->GetIsDataDirty());

    Earn();
    Handler::Save();
    ASSERT_EQ(RunOpenssl("-d", Handler::dataFilePath(), TempPath("out.json")), 0);
    // The input had spaces after its colons and commas, the output has none, so this is text the
    // handler wrote itself, with 77 + 1 coins.
    EXPECT_EQ(ReadFile(TempPath("out.json")), R"({"coins":78,"owner":"Inês"})");
}

TEST_F(SaveTest, OnlyAChangeOrForceWrites) {
    // No record has been loaded yet, so even a forced save has nothing to write.
    Handler::Save(true);
    EXPECT_FALSE(TakeSavedCoins());

    Handler::Load();
    // Load found no file and made a fresh record, which counts as dirty, so a plain Save writes
    // it. The next plain Save finds no change and writes nothing.
    Handler::Save();
    EXPECT_EQ(TakeSavedCoins(), 10);
    Handler::Save();
    EXPECT_FALSE(TakeSavedCoins());

    Earn();
    // Loading again keeps the record in memory. The file is gone by now, so a real reload would
    // bring back 10 coins instead of 11.
    Handler::Load();
    Handler::Save();
    Handler::Save(true);
    EXPECT_EQ(TakeSavedCoins(), 11);
    Handler::Save(true);
    EXPECT_EQ(TakeSavedCoins(), 11);

    Handler::ResetAsNew();
    Handler::Save();
    EXPECT_EQ(TakeSavedCoins(), 10);
}

TEST_F(SaveTest, AutoSaveWritesOnTheTimerOnPauseAndAtQuit) {
    const auto pause = [](bool paused) {
        EventSystem::S()->Send(EngineEventID::OnAfterApplicationPauseChange, {paused});
    };
    const auto wait = [this](double seconds) {
        // Moving the clock runs nothing by itself; the timer is looked at while frames run.
        m_Clock.Advance(seconds);
        RunFrames(2);
    };
    Handler::Load();
    Handler::EnableAutoSave();
    // Enabling twice must count as once: the single DisableAutoSave below has to silence the
    // timer, the pause and the quit.
    Handler::EnableAutoSave();

    wait(179);
    // Coming back from a pause does not save, although the fresh record is dirty. The timer has
    // not fired at 179 seconds, but has at 179 + 2 = 181.
    pause(false);
    EXPECT_FALSE(TakeSavedCoins());
    wait(2);
    EXPECT_EQ(TakeSavedCoins(), 10);
    Earn();
    wait(181);
    EXPECT_EQ(TakeSavedCoins(), 11);
    Earn();
    pause(true);
    EXPECT_EQ(TakeSavedCoins(), 12);
    Earn();
    EventSystem::S()->Send(EngineEventID::OnApplicationQuit);
    EXPECT_EQ(TakeSavedCoins(), 13);

    Handler::DisableAutoSave();
    Earn();
    pause(true);
    wait(181);
    EventSystem::S()->Send(EngineEventID::OnApplicationQuit);
    EXPECT_FALSE(TakeSavedCoins());
}

TEST_F(SaveTest, AFailedWriteKeepsTheOldFileAndTheDirtyFlag) {
    Store(R"({"coins": 5})");
    Handler::Load();
    Earn();
    {
        // The disk is full for as long as this object lives, so the block ends the shortage before
        // the second attempt.
        const Testing::FullDisk full;
        EXPECT_THROW(Handler::Save(), std::system_error);
    }
    EXPECT_EQ(TakeSavedCoins(), 5);
    // No new change is made here. The write of 6 coins shows that the failed save left the record
    // dirty.
    Handler::Save();
    EXPECT_EQ(TakeSavedCoins(), 6);
}

TEST_F(SaveTest, AFailedAutoSaveStopsNeitherItsTimerNorTheOtherListeners) {
    Handler::Load();
    Handler::EnableAutoSave();
    bool isQuitHeard = false;
    // This listener registers after auto save has been enabled. It would miss the event if the
    // failed save's exception escaped into the sending loop.
    EventSystem::S()->Register(EngineEventID::OnApplicationQuit, [&](int, const Args&) { isQuitHeard = true; });
    {
        const Testing::FullDisk full;
        m_Clock.Advance(181);
        RunFrames(2);
        EventSystem::S()->Send(EngineEventID::OnApplicationQuit);
    }
    EXPECT_TRUE(isQuitHeard);
    ExpectError("Progress can't be saved");

    // A second period passes with room on the disk. The timer is still running and the record
    // still dirty, so the 10 coins arrive.
    m_Clock.Advance(181);
    RunFrames(2);
    EXPECT_EQ(TakeSavedCoins(), 10);
}

TEST_F(SaveTest, AnOverlayChangesOnlyTheMembersItNames) {
    Store(R"({"coins": 5, "owner": "Ana"})");
    // The overlay is set before Load, because it is laid over the file's values as they are read.
    Handler::SetOverlay(Platform::Json::Object{{"coins", 99}});
    Handler::Load();
    EXPECT_EQ(Handler::data()->coins, 99);
    EXPECT_EQ(Handler::data()->owner, "Ana");
}

TEST_F(SaveTest, StreamsAndPackagedFilesReadLikeSaves) {
    // The three bytes in front of the brace are a UTF-8 byte order mark, which the reader has to
    // skip.
    UsePackage({{"wallet.json", "\xEF\xBB\xBF{\"coins\": 3}"}});
    EXPECT_EQ(SerializeHelper::DeserializeJsonRelativePath<Wallet>("wallet.json", false)->coins, 3);
    const auto stream = [](const char* text) { return std::make_unique<std::istringstream>(text); };
    EXPECT_EQ(SerializeHelper::DeserializeJson<Wallet>(stream("{\"coins\": 4}"), false)->coins, 4);
    // An empty stream gives null rather than a Wallet with default values.
    EXPECT_FALSE(SerializeHelper::DeserializeJson<Wallet>(stream(""), false));

    ExpectException("");
    ExpectWarning("DeserializeBinary Failed!");
    EXPECT_FALSE(SerializeHelper::DeserializeBinary(stream("junk")));
    ExpectWarning("SerializeJson obj is Null.");
    EXPECT_FALSE(SerializeHelper::SerializeJson<Wallet>(Handler::dataFilePath(), nullptr, true));
}

// Written without SaveTest, whose constructor would configure the cipher. The missing key must
// surface as a logic_error and leave the file in place, not set it aside as damaged.
TEST(SaveCipher, AMissingKeyIsNotTakenForADamagedFile) {
    const Testing::TempFolder temp;
    const Platform::DataFolder folder(temp.path());
    ReplaceFile(Handler::dataFilePath(), "a good save");
    EXPECT_THROW(Handler::Load(), std::logic_error);
    EXPECT_EQ(ReadFile(Handler::dataFilePath()), "a good save");
    // Nine bytes become 12 Base64 characters, fewer than the 16 that a key takes.
    EXPECT_THROW(SaveCipher::Configure("too short", "other words"), std::invalid_argument);
}

struct BadSave {
    const char* name;
    const char* content;
    /// Null leaves the content as it is.
    const char* keyText;
    const char* exception;
    /// Whether the file could not be read at all, which the reader says besides the exception.
    bool isUnreadable = true;
};

class BadSaveTest : public SaveTest, public testing::WithParamInterface<BadSave> {};

TEST_P(BadSaveTest, IsKeptAsideAndAFreshRecordTakesItsPlace) {
    const BadSave& bad = GetParam();
    // With a key text the content is encrypted under that key, which lets a row hold a well-formed
    // file that the configured key can't open.
    const std::string content = bad.keyText ? SaveCipher(bad.keyText, "other words").Encrypt(bad.content) : bad.content;
    ReplaceFile(Handler::dataFilePath(), content);
    ExpectException(bad.exception);
    ExpectWarning("is kept as");
    if (bad.isUnreadable) ExpectWarning("DeserializeJson Failed!");

    Handler::Load();
    // A plain Save is enough, since the replacement record is dirty from the start. The copy set
    // aside must match the original bytes, still encrypted.
    Handler::Save();
    EXPECT_EQ(TakeSavedCoins(), 10);
    EXPECT_EQ(ReadFile(Handler::dataFilePath() + ".damaged"), content);
}

INSTANTIATE_TEST_SUITE_P(Save, BadSaveTest,
                         testing::Values(BadSave{"Empty", "", nullptr, "is empty"},
                                         BadSave{"NotBase64", "%%%", nullptr, "not Base64"},
                                         BadSave{"OtherKey", "{}", "another key", "another key"},
                                         BadSave{"Rejected", R"({"coins": -1})", "hello world", "in debt", false}),
                         [](const auto& info) { return info.param.name; });

TEST_F(SaveTest, AMemberThatDoesNotFitStartsAfreshAndTheRestIsKept) {
    const std::string content = R"({"coins": "many", "owner": "Inês"})";
    Store(content);
    ExpectWarning("/coins: expected an integer");
    ExpectWarning("is kept as");
    Handler::Load();
    // The value is the member's default 0, not the 10 of a fresh record, because the rest of the
    // file was accepted.
    EXPECT_EQ(Handler::data()->coins, 0);
    EXPECT_EQ(Handler::data()->owner, "Inês");

    // The next save keeps the file aside before it writes the record in its place.
    Handler::Save();
    EXPECT_EQ(SaveCipher::Current().Decrypt(*ReadFile(Handler::dataFilePath() + ".damaged")), content);
    const auto saved = SerializeHelper::DeserializeJson<Wallet>(Handler::dataFilePath(), true);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->coins, 0);
    EXPECT_EQ(saved->owner, "Inês");
}

}  // namespace
}  // namespace Dorvi
