#include "fuzz/readers.h"

#include <bit>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "core/persistence/data_record_default.h"
#include "core/persistence/save_cipher.h"
#include "core/persistence/serialize_helper.h"
#include "engine/runtime.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "game/boot_and_arena/boot/table_module.h"
#include "game/boot_and_arena/save/player_info_mgr.h"
#include "game/economy/remote_config/gaming_reward_remote_conf_mgr.h"
#include "game/game_components.h"
#include "platform/files/data_folder.h"
#include "platform/files/file.h"
#include "platform/files/package.h"
#include "platform/json.h"
#include "platform/json_record.h"
#include "platform/nrbf/nrbf.h"
#include "platform/preferences.h"
#include "platform/text/strings.h"
#include "platform/time/clock.h"
#include "resources/bundles/asset_data_package.h"
#include "resources/tables/table_meta_data.h"
#include "services/messaging/message_protocol.h"
#include "services/messaging/package_protocol.h"
#include "services/remote_config/key_value_fetch.h"
#include "services/rewards/rich_ox_save_data.h"

namespace Fuzz {
namespace {

namespace fs = std::filesystem;
using namespace Dorvi;
using Tallowin::Game::GameData;

/// The texts that the shipped settings make the save cipher from, so that a kept case reads as the game would.
constexpr std::string_view kSaveKey = "tallow-save";
constexpr std::string_view kSaveIv = "merge-balls";

/// A reader that breaks one of the promises it makes to the game. It is thrown outside every handler that the game
/// has, so that it always reaches the fuzzer or the test.
class Fault : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

void Check(bool holds, const char* promise) {
    if (!holds) throw Fault(promise);
}

fs::path MakeTempFolder() {
    std::string pattern = (fs::temp_directory_path() / "tallowin-fuzz-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("No temporary folder for the fuzzed files");
    return pattern;
}

/// Whatever the readers stand on, for the life of the process. It is never destroyed, since the order in which the
/// engine's singletons end at exit is nobody's concern here; only its folder is removed.
struct World {
    World() {
        SaveCipher::Configure(kSaveKey, kSaveIv);
        Tallowin::Game::RegisterGameComponents();
        // As the game does at start-up, so that a save finds the tasks and a template finds its assets.
        for (const TDTableMetaData& table : Tallowin::Game::TableModule::PreloadTables()) {
            const std::optional<std::string> bytes =
                Platform::Package::ReadAsset(TableHelper::GetTableFilePath(table.tableName()));
            TableSwap swap;
            table.onParse()(bytes, swap);
            swap();
        }
        std::atexit([] { fs::remove_all(s_Folder); });
    }

    static inline fs::path s_Folder;
    Platform::DataFolder dataFolder{(s_Folder = MakeTempFolder()) / "data"};
    Platform::ManualClock clock;
    Engine::Runtime runtime;
};

World* s_World = nullptr;

/// Removes the files that a reader left, and keeps the folders, which some owners make only once.
void EmptyDataFolder() {
    Platform::Preferences::Unload();
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(Platform::DataFolder::path())) {
        if (!entry.is_directory()) fs::remove(entry.path());
    }
}

template <void (*Read)(std::string_view bytes)>
void Tidily(std::string_view bytes) {
    Read(bytes);
    EmptyDataFolder();
}

// The save files. The bytes are read as the file itself, which tries the cipher, and also enciphered first, which
// tries the record. Like `DataClassHandler::Load`, a member that does not fit starts afresh alone, a record whose own
// check throws is started over, and like its
// `Save`, what was loaded is written back.

template <class Handler>
void LoadSave(const std::string& fileBytes) {
    using Record = std::remove_pointer_t<decltype(Handler::data())>;
    const std::string& path = Handler::dataFilePath();
    Platform::ReplaceFile(path, fileBytes);
    std::unique_ptr<Record> record;
    {
        // Read leniently, member by member, as the game reads its saves.
        const Platform::JsonFields::Salvage salvage;
        record = SerializeHelper::DeserializeSave<Record>(path, true);
    }
    if (!record) return;
    try {
        record->OnDataLoadFinish();
    } catch (const std::exception& exception) {
        Log::e(exception);
        record = std::make_unique<Record>();
        record->InitWithEmptyData();
        record->OnDataLoadFinish();
    }
    Check(SerializeHelper::SerializeJson(path, record.get(), true), "a loaded record is saved");
    const std::unique_ptr<Record> again = SerializeHelper::DeserializeJson<Record>(path, true);
    Check(again && Platform::ToJson(*again) == Platform::ToJson(*record), "a saved record loads as it was");
}

void ReadSaveFile(std::string_view bytes) {
    const std::string enciphered = SaveCipher::Current().Encrypt(bytes);
    for (const std::string& file : {std::string(bytes), enciphered}) {
        LoadSave<Tallowin::Game::PlayerInfoMgr>(file);
        LoadSave<RichOXSaveDataHandler>(file);
    }
}

/// The keys of an object, or none for anything else.
std::vector<std::string> KeysOf(std::string_view text) {
    std::vector<std::string> keys;
    try {
        const Platform::Json root = Platform::Json::Parse(text);
        for (const auto& [key, value] : root.AsObject()) keys.push_back(key);
    } catch (const Platform::JsonError&) {
    }
    return keys;
}

struct Preference {
    int number;
    float real;
    std::string text;

    explicit Preference(const std::string& key)
        : number(Platform::Preferences::GetInt(key)),
          real(Platform::Preferences::GetFloat(key)),
          text(Platform::Preferences::GetString(key)) {}

    bool operator==(const Preference& other) const {
        return number == other.number && text == other.text &&
               std::bit_cast<uint32_t>(real) == std::bit_cast<uint32_t>(other.real);
    }
};

/// What was read must survive a save, beside the key that this sets.
void ReadPreferences(std::string_view bytes) {
    constexpr std::string_view kSetKey = "fuzz";
    Platform::ReplaceFile(Platform::DataFolder::path() / "preferences.json", bytes);
    std::vector<std::pair<std::string, Preference>> read;
    for (const std::string& key : KeysOf(bytes)) {
        if (key != kSetKey) read.emplace_back(key, Preference(key));
    }
    Platform::Preferences::SetInt(kSetKey, 1);
    Check(Platform::Preferences::Save(), "the preferences are saved");
    Platform::Preferences::Unload();
    Check(Platform::Preferences::GetInt(kSetKey) == 1, "saved preferences read back");
    for (const auto& [key, value] : read) Check(Preference(key) == value, "saved preferences keep their values");
}

/// What was read must survive a save.
void ReadDataRecord(std::string_view bytes) {
    Platform::Preferences::SetString("DataRecord", bytes);
    DataRecord_Default record;
    record.Init();
    std::vector<std::pair<std::string, std::string>> read;
    for (const std::string& piece : Platform::Split(bytes, '|')) {
        const std::string key = piece.substr(0, piece.find(':'));
        read.emplace_back(key, record.GetString(key));
    }
    record.GetBool("fuzz");
    record.GetFloat("fuzz");
    record.AddInt("fuzz", 1);
    record.SetInt("count", 7);
    record.Save();
    DataRecord_Default again;
    again.Init();
    Check(again.GetInt("count") == 7, "a saved record store reads back");
    Check(again.GetString("fuzz") == record.GetString("fuzz"), "a saved record store keeps its values");
    for (const auto& [key, value] : read) {
        if (key != "count" && key != "fuzz")
            Check(again.GetString(key) == value, "a saved record store keeps its values");
    }
}

/// Every table of the game parses the same text, as `TableReadThreadWork` does. The rows are not swapped in, since a
/// table keeps every generation of rows for as long as the process lives.
void ReadTableText(std::string_view bytes) {
    static const std::vector<TDTableMetaData> tables = Tallowin::Game::TableModule::PreloadTables();
    for (const TDTableMetaData& table : tables) {
        TableSwap swap;
        try {
            table.onParse()(bytes, swap);
        } catch (const std::exception& failure) {
            Log::e(failure.what());
        }
    }
}

/// As a downloaded table is read, and then looked up; what was read must write back to itself.
void ReadAssetTable(std::string_view bytes) {
    const std::string path = (Platform::DataFolder::path() / StoredAssetTable::kFileName).string();
    Platform::ReplaceFile(path, bytes);
    AssetDataPackage package;
    if (!package.LoadFromFile(path)) return;
    const StoredAssetTable table = package.GetSerializeData();
    for (const AssetData& asset : table.assets) {
        package.GetAssetBundlePath(asset.assetName);
        package.GetAssetBundleName(asset.assetName, asset.abIndex);
    }
    for (const ABUnit& unit : table.bundles) package.GetAssetBundleDepends(unit.abName);
    Check(StoredAssetTable::From(Platform::Nrbf::Read(table.Serialize())) == table, "a table writes back to itself");
}

/// The getters that the economy reads without checking, since the configuration promises that they can be.
void UseRewardConfig(const Tallowin::Game::GamingRewardRemoteConfMgr& config) {
    using Tallowin::Game::ABType;
    config.GetParmClearCount(0);
    config.GetFlyGiftP();
    config.GetRndomRewardP();
    config.GetRandomRewardCount();
    config.GetCardsRewardCount();
    config.GetInterADPro();
    config.GetRewardABkey3Mix();
    config.GetRewardABkey3Parm();
    config.GetDailyCheckIn_Day(0);
    config.GetDailyCheckIn_Reward(0);
    const int days = static_cast<int>(config.GetwithdrawSmallRequireF_new_DayList().size());
    for (int day = 0; day < days; ++day)
        Check(config.GetwithdrawSmallRequireF_new_IndexList(day).has_value(), "a day has a ladder");
    for (const ABType type : {ABType::abkey1, ABType::abkeyE, ABType::abkeyF}) {
        for (const float balance : {-1.0f, 0.0f, 400.0f, 1e9f}) config.GetAmountParams(type, balance);
    }
}

/// The bytes as the body of a reply, and as the value that a reply carries, each taken as `HandleReply` takes it.
void ReadRemoteConfig(std::string_view bytes) {
    auto& config = *Tallowin::Game::GamingRewardRemoteConfMgr::S();
    const std::optional<std::string> carried =
        CustomExtensions::ReadRemoteConfReply({.status = 200, .body = std::string(bytes)});
    for (const std::optional<std::string>& value : {carried, std::optional<std::string>(bytes)}) {
        if (!value) continue;
        try {
            config.OnRemoteValueFetched(*value);
        } catch (const std::exception& error) {
            Log::e("remote conf :{0}", error.what());
        }
        UseRewardConfig(config);
    }
}

/// Parsed as a downloaded bundle's template would be, and dropped again. Its nodes stand outside the scene, so none
/// of their hooks run; all of them must be gone after the next frame.
void ReadTemplate(std::string_view bytes) {
    const size_t nodesBefore = Engine::Scene::nodeCount();
    try {
        Engine::Template::Parse({"Fuzz", "Fuzz.template.json", bytes});
    } catch (const std::exception& exception) {
        Log::e(exception);
    }
    s_World->runtime.Frame();
    Check(Engine::Scene::nodeCount() == nodesBefore, "a dropped template leaves no nodes");
}

/// A binary frame as `WebsocketMgr` takes it, and a data package's body as its listener would.
void ReadWebsocketFrame(std::string_view bytes) {
    const std::optional<Package> package = PackageProtocol::decode(bytes);
    if (!package || package->type != PackageType::PKG_DATA) return;
    if (const std::optional<Message> message = MessageProtocol::decode(package->body)) {
        MessageProtocol::ParseRoute(message->route);
    }
}

constexpr Reader kReaders[] = {
    {"save_file", Tidily<ReadSaveFile>},
    {"preferences", Tidily<ReadPreferences>},
    {"data_record", Tidily<ReadDataRecord>},
    {"table_text", ReadTableText},
    {"asset_table", Tidily<ReadAssetTable>},
    {"remote_config", ReadRemoteConfig},
    {"template", ReadTemplate},
    {"websocket_frame", ReadWebsocketFrame},
};

}  // namespace

void Prepare() {
    if (!s_World) s_World = new World;
}

std::span<const Reader> Readers() {
    return kReaders;
}

const Reader* Find(std::string_view name) {
    for (const Reader& reader : kReaders) {
        if (reader.name == name) return &reader;
    }
    return nullptr;
}

}  // namespace Fuzz
