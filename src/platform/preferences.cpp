/*
 * Keeps all preferences in one map in memory, guarded by one mutex. The public functions take the
 * lock and reach the map through Loaded, which reads the file on first use; Save and Unload look
 * at the store directly, so they never cause a read. Changes only mark the store dirty, and reach
 * the file when Save is called. The one write outside Save comes while loading, when some values
 * were bad and the good ones are put back at once.
 */
#include "platform/preferences.h"

#include <cmath>
#include <map>
#include <mutex>
#include <variant>
#include <vector>

#include <fmt/core.h>

#include "platform/console.h"
#include "platform/files/data_folder.h"
#include "platform/files/file.h"
#include "platform/json.h"

namespace Platform::Preferences {
namespace {

constexpr std::string_view kFileName = "preferences.json";

using Value = std::variant<int, float, std::string>;
using Values = std::map<std::string, Value, std::less<>>;

struct Store {
    std::filesystem::path file;
    Values values;
    bool dirty = false;
};

std::recursive_mutex s_Mutex;
// Empty before the first use and after Unload, which is how Loaded knows that it must read.
std::optional<Store> s_Store;

Value ParseValue(const Json& value) {
    // Integers are asked for first, since an integer is a number too: 3 is held as an int and 3.0
    // as a float.
    if (value.isInteger()) return value.AsInt();
    if (value.isNumber()) return value.AsFloat();
    return value.AsString();
}

/// A float is always written with a point or an exponent, which is what tells it from an integer. A value that fits
/// no kind is left out, and named in `bad` with the reason.
Values Parse(std::string_view text, std::vector<std::string>& bad) {
    Values values;
    const Json root = Json::ParseLenient(text);
    for (const auto& [key, value] : root.AsObject()) {
        // Caught for each key, so one bad value costs only itself. Text that can't be parsed at
        // all throws past this function to Loaded.
        try {
            values[key] = ParseValue(value);
        } catch (const JsonError& error) {
            bad.push_back(fmt::format("{} ({})", key, error.what()));
        }
    }
    return values;
}

std::string Serialise(const Values& values) {
    Json::Object members;
    for (const auto& [key, value] : values) {
        members.emplace_back(key, std::visit([](const auto& held) { return Json(held); }, value));
    }
    return Json(std::move(members)).Dump(2) + "\n";
}

void ReportDamage(const std::filesystem::path& file, std::string_view reason) {
    std::string outcome;
    try {
        // A failure to move the file is told in the same message and goes no further, so loading
        // still ends with an empty store.
        outcome = "The file is kept as " + KeepAside(file).string();
    } catch (const std::system_error& error) {
        outcome = error.what();
    }
    Console::Error(fmt::format("The preferences can't be read and start afresh: {}. {}", reason, outcome));
}

/// The rest of the values are kept: the damaged file goes aside, and they take its place at once, so that neither a
/// crash nor a failed save can lose them.
void ReportBadValues(Store& store, const std::vector<std::string>& bad) {
    for (const std::string& value : bad) {
        Console::Warning(fmt::format("The preference {} can't be read and starts afresh; the others are kept", value));
    }
    try {
        Console::Warning("The preferences file is kept as " + KeepAside(store.file).string());
        // Comes after KeepAside, as it writes to the very path that the damaged file had. If
        // either step fails, the store is marked dirty and the next Save tries again.
        ReplaceFile(store.file, Serialise(store.values));
    } catch (const std::system_error& error) {
        Console::Error(fmt::format("The preferences can't be saved: {}", error.what()));
        store.dirty = true;
    }
}

/// The caller holds the mutex.
Store& Loaded() {
    if (s_Store) return *s_Store;
    // The store is in place before the read, so after a failure it stays, empty and not dirty:
    // later calls don't read and report again, and Save writes nothing until a value changes.
    Store& store = s_Store.emplace(Store{.file = DataFolder::path() / kFileName});
    std::vector<std::string> bad;
    try {
        if (const std::optional<std::string> text = ReadFile(store.file)) store.values = Parse(*text, bad);
    } catch (const std::runtime_error& error) {
        ReportDamage(store.file, error.what());
        return store;
    }
    if (!bad.empty()) ReportBadValues(store, bad);
    return store;
}

template <class T, class Default>
T Get(std::string_view key, Default defaultValue) {
    const std::lock_guard lock(s_Mutex);
    const Values& values = Loaded().values;
    const auto found = values.find(key);
    // A missing key and a value of another kind both end as null here, and so give the default.
    // The result is a copy, made while the lock is held.
    const T* value = found == values.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : T(defaultValue);
}

void Set(std::string_view key, Value value) {
    const std::lock_guard lock(s_Mutex);
    Store& store = Loaded();
    const auto found = store.values.find(key);
    // Setting the same value again leaves the store clean and spares a write. Kinds count too: the
    // int 1 and the float 1 differ, so the new one replaces the old.
    if (found != store.values.end() && found->second == value) return;
    store.values.insert_or_assign(std::string(key), std::move(value));
    store.dirty = true;
}

}  // namespace

int GetInt(std::string_view key, int defaultValue) {
    return Get<int>(key, defaultValue);
}

float GetFloat(std::string_view key, float defaultValue) {
    return Get<float>(key, defaultValue);
}

std::string GetString(std::string_view key, std::string_view defaultValue) {
    return Get<std::string>(key, defaultValue);
}

void SetInt(std::string_view key, int value) {
    Set(key, value);
}

void SetFloat(std::string_view key, float value) {
    // JSON has no number for infinity or NaN.
    if (!std::isfinite(value)) return Console::Error(fmt::format("The preference {} can't hold {}", key, value));
    Set(key, value);
}

void SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

bool HasKey(std::string_view key) {
    const std::lock_guard lock(s_Mutex);
    return Loaded().values.contains(key);
}

void DeleteKey(std::string_view key) {
    const std::lock_guard lock(s_Mutex);
    // Deleting a key that isn't there changes nothing, so it asks for no write.
    if (Loaded().values.erase(std::string(key)) > 0) Loaded().dirty = true;
}

void DeleteAll() {
    const std::lock_guard lock(s_Mutex);
    Loaded().values.clear();
    Loaded().dirty = true;
}

bool Save() {
    const std::lock_guard lock(s_Mutex);
    // Nothing loaded means nothing changed, which counts as success.
    if (!s_Store || !s_Store->dirty) return true;
    try {
        ReplaceFile(s_Store->file, Serialise(s_Store->values));
    } catch (const std::system_error& error) {
        Console::Error(fmt::format("The preferences can't be saved: {}", error.what()));
        return false;
    }
    // Reached only when the file was replaced; after a failure the store stays dirty for the next
    // call.
    s_Store->dirty = false;
    return true;
}

void Unload() {
    const std::lock_guard lock(s_Mutex);
    s_Store.reset();
}

}  // namespace Platform::Preferences
