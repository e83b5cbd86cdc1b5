/*
 * Holds the tables behind the declarations: two numberings of the ad networks and the language
 * ratios. A number of the embed SDK is translated by way of the network's name, which is looked up
 * in the first list. Position is meaning in both lists, so moving or inserting an entry renumbers
 * those after it.
 */
#include "services/analytics/data_analysis_define.h"

#include <algorithm>

namespace Dorvi::DataAnalysisDefine {
namespace {

// This entry has to stay in kPlatforms: IndexOf falls back on it by calling itself, and without it
// the recursion would not end.
constexpr std::string_view kUnknown = "unknown";
/// The network of the game engine's maker.
constexpr std::string_view kEngineNetwork = "engine";

// The back ends know the networks by their places in these lists.
constexpr std::string_view kPlatforms[] = {
    "mopub",  "adx",        "admob",    "facebook",     "applovin",     "max",       kEngineNetwork,
    "fyber",  "ironsource", "adcolony", "chartboost",   "vungle",       "displayio", "alt",
    "senjoy", "appnext",    "bat",      "inmobi",       "inneractive",  "csj",       "gdt",
    "spread", "dspmob",     "tarvo",    "360",          "4399",         "baidu",     "mobvista",
    "oppo",   "vivo",       "xiaomi",   "creative",     "duadplatform", "amazon",    "flurry",
    "tapjoy", "nend",       kUnknown,   "adgeneration", "maio",         "aligames"};

// Place 0 is "unknown" here, while in kPlatforms it is at 37.
constexpr std::string_view kEmbedPlatforms[] = {
    kUnknown,       "adcolony",    "admob",       "applovin", "chartboost", "facebook", "ironsource",   "mopub",
    kEngineNetwork, "marketplace", "fyber",       "inmobi",   "vungle",     "dfp",      "creative",     "duadplatform",
    "baidu",        "displayio",   "csj",         "gdt",      "amazon",     "flurry",   "tapjoy",       "360",
    "xiaomi",       "4399",        "oppo",        "vivo",     "mobvista",   "nend",     "adgeneration", "maio",
    "aligames",     "criteo",      "zhonghuiads", "tms",      "five",       "kuaishou", "imobile",      "pangle"};

int IndexOf(std::string_view network) {
    const auto found = std::ranges::find(kPlatforms, network);
    return found != std::end(kPlatforms) ? static_cast<int>(found - std::begin(kPlatforms)) : IndexOf(kUnknown);
}

}  // namespace

// Constant initialization makes both spans usable even from the initializers of static objects in
// other source files.
constinit const std::span<const std::string_view> PLATFORMLIST = kPlatforms;
constinit const std::span<const std::string_view> ZasdkPlatformList = kEmbedPlatforms;

// For example 3 is "applovin", which is 4 in the first list. 9 is "marketplace", which the first
// list lacks, so the result is 37, as it is for -1 or 40.
int GetPlatformIndexByZasdkIndex(int index) {
    return IndexOf(index >= 0 && index < std::ssize(kEmbedPlatforms) ? kEmbedPlatforms[index] : kUnknown);
}

const std::vector<LanguageRatio>& countryRatioDic() {
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // reference. The order matters to a search from the front: "English" is met at 1 before it is
    // met at 0.6.
    static const std::vector<LanguageRatio> ratios = {
        {1, {"Dutch", "English", "German", "Swedish", "German", "Dutch", "Japanese", "Norwegian", "Danish"}},
        {0.6f, {"ChineseTraditional", "Icelandic", "English", "French", "Finnish", "Spanish"}},
        {0.36f,
         {"Korean", "Spanish", "Portuguese", "Estonian", "Slovenian", "Latvian", "Italian", "Greek", "Bulgarian"}},
        {0.1f,
         {"Romanian", "Belarusian", "Polish", "Slovak", "Czech", "SerboCroatian", "Indonesian", "Hungarian", "Russian",
          "Ukrainian"}},
    };
    return ratios;
}

}  // namespace Dorvi::DataAnalysisDefine
