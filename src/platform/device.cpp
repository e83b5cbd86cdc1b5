/*
 * Describes the computer from `uname`, the locale variables and the preferences, together with
 * values that other code sets here. Those values are kept in statics without a lock. The clipboard
 * and vibration go to the installed `Backend`; each of its functions is tested separately before
 * the call, so a backend may leave some empty.
 */
#include "platform/device.h"

#include <cstdlib>
#include <utility>

#include <fmt/core.h>
#include <sys/utsname.h>

#include "platform/crypto.h"
#include "platform/preferences.h"
#include "platform/text/strings.h"

namespace Platform::Device {
namespace {

// The id is looked up under this key, so renaming it would give existing data folders a new id.
constexpr std::string_view kUniqueIdKey = "device_unique_id";
constexpr std::size_t kUniqueIdBytes = 16;

/// Locale prefixes and their languages. The first match counts.
constexpr std::pair<std::string_view, std::string_view> kLanguages[] = {
    {"zh_TW", "ChineseTraditional"},
    {"zh_HK", "ChineseTraditional"},
    {"zh", "ChineseSimplified"},
    {"ar", "Arabic"},
    {"be", "Belarusian"},
    {"bg", "Bulgarian"},
    {"cs", "Czech"},
    {"da", "Danish"},
    {"de", "German"},
    {"el", "Greek"},
    {"en", "English"},
    {"es", "Spanish"},
    {"et", "Estonian"},
    {"fi", "Finnish"},
    {"fr", "French"},
    {"hr", "SerboCroatian"},
    {"hu", "Hungarian"},
    {"id", "Indonesian"},
    {"is", "Icelandic"},
    {"it", "Italian"},
    {"ja", "Japanese"},
    {"ko", "Korean"},
    {"lv", "Latvian"},
    {"nb", "Norwegian"},
    {"nl", "Dutch"},
    {"nn", "Norwegian"},
    {"pl", "Polish"},
    {"pt", "Portuguese"},
    {"ro", "Romanian"},
    {"ru", "Russian"},
    {"sk", "Slovak"},
    {"sl", "Slovenian"},
    {"sr", "SerboCroatian"},
    {"sv", "Swedish"},
    {"th", "Thai"},
    {"tr", "Turkish"},
    {"uk", "Ukrainian"},
    {"vi", "Vietnamese"},
};

float s_Dpi = 0;
Backend s_Backend;
std::string s_Clipboard;
bool s_NetworkReachable = true;

std::string_view LocaleName() {
    // The POSIX order of precedence: `LC_ALL` overrides `LC_MESSAGES`, which overrides `LANG`. A
    // variable that is set but empty counts as unset.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value && *value) return value;
    }
    return {};
}

utsname System() {
    // Cleared first, so that the fields are empty strings if `uname` fails.
    utsname system{};
    uname(&system);
    return system;
}

}  // namespace

float dpi() {
    return s_Dpi > 0 ? s_Dpi : kDefaultDpi;
}

void SetDpi(float dpi) {
    s_Dpi = dpi;
}

std::string uniqueId() {
    // Drawn on the first request and saved at once, so that the next run finds the same id even if
    // this one ends abruptly. The 16 bytes become 32 digits.
    if (Preferences::GetString(kUniqueIdKey).empty()) {
        Preferences::SetString(kUniqueIdKey, ToHex(RandomBytes(kUniqueIdBytes)));
        Preferences::Save();
    }
    return Preferences::GetString(kUniqueIdKey);
}

std::string model() {
    return fmt::format("PC ({})", System().machine);
}

std::string operatingSystem() {
    const utsname system = System();
    return fmt::format("{} {}", system.sysname, system.release);
}

std::string systemLanguage() {
    const std::string_view locale = LocaleName();
    // Drops the encoding and modifier: "pt_BR.UTF-8" becomes "pt_BR" here and "pt" in the next
    // line, which the table lists as Portuguese.
    const std::string_view withRegion = locale.substr(0, locale.find_first_of(".@"));
    const std::string_view bare = withRegion.substr(0, withRegion.find('_'));
    for (const auto& [prefix, language] : kLanguages) {
        // Both forms are tried against each row in turn, so the rows with a region must stand
        // before the bare language. With "zh" first, "zh_TW" would come out as ChineseSimplified.
        // "C" matches no row and ends as "Unknown".
        if (prefix == withRegion || prefix == bare) return std::string(language);
    }
    return "Unknown";
}

bool isNetworkReachable() {
    return s_NetworkReachable;
}

void SetNetworkReachable(bool reachable) {
    s_NetworkReachable = reachable;
}

void SetBackend(Backend backend) {
    s_Backend = std::move(backend);
}

std::string clipboard() {
    return s_Backend.getClipboard ? s_Backend.getClipboard() : s_Clipboard;
}

void SetClipboard(std::string_view text) {
    // Kept even when a backend takes the text, so that `clipboard` can still answer if the backend
    // has no `getClipboard`.
    s_Clipboard = text;
    if (s_Backend.setClipboard) s_Backend.setClipboard(s_Clipboard);
}

void Vibrate(std::int64_t milliseconds) {
    if (s_Backend.vibrate) s_Backend.vibrate(milliseconds);
}

}  // namespace Platform::Device
