/*
 * Parses the fetched list of tests, draws a weighted variant for each and keeps it in the
 * preferences, so that later runs find it there instead of drawing again. Init starts the fetch,
 * whose reply lands in OnRemoteValueFetched; that fills the map, logs each new test and only then
 * sends the event. GetVariantByDesc goes through the map, so even a variant stored by an earlier
 * run is not given out before the reply is in.
 */
#include "game/economy/remote_config/embed_ab_mgr.h"

#include <algorithm>
#include <random>

#include "core/events/event_ids.h"
#include "core/events/event_system.h"
#include "core/util/random_helper.h"
#include "platform/json_record.h"
#include "platform/preferences.h"
#include "services/analytics/data_analysis_mgr.h"
#include "services/remote_config/key_value_fetch.h"

namespace Tallowin::Game {

void EmbedABMgr::ABRatio::MapJson(Platform::JsonFields& fields) {
    fields("variant_name", variant_name)("ratio", ratio);
}

void EmbedABMgr::ABParams::MapJson(Platform::JsonFields& fields) {
    fields("abdes", abdes)("variant", variant);
}

std::string EmbedABMgr::ABParams::GetBelongVariant() const {
    const std::string key = AB_PREKEY + abdes;
    if (std::string chosen = Platform::Preferences::GetString(key); !chosen.empty()) return chosen;

    std::vector<int> ratios;
    ratios.reserve(variant.size());
    for (const ABRatio& entry : variant) ratios.push_back(entry.ratio);
    const int drawn = GetRandomElementBWeight(ratios);
    if (drawn < 0) return kDefaultVariant;
    Platform::Preferences::SetString(key, variant[drawn].variant_name);
    return variant[drawn].variant_name;
}

int EmbedABMgr::ABParams::GetRandomElementBWeight(std::span<const int> weight) {
    static std::mt19937_64 random(static_cast<uint32_t>(RandomHelper::SeedFromClock()));

    // The sum has 64 bits because several large ratios together can exceed an int.
    int64_t total = 0;
    for (const int each : weight) total += std::max(each, 0);
    if (total == 0) return -1;

    // The draw lies below the total, so the walk ends inside the list. With weights 1, 0 and 3 the
    // total is 4: a draw of 0 gives index 0, and draws of 1 to 3 give index 2, since a weight of 0
    // never turns the rest negative.
    int64_t rest = std::uniform_int_distribution<int64_t>(0, total - 1)(random);
    int index = 0;
    while ((rest -= std::max(weight[index], 0)) >= 0) ++index;
    return index;
}

void EmbedABMgr::Init(std::string_view url, std::string_view appName, std::string_view channel) {
    if (appName.empty()) return;
    CustomExtensions::FetchRemoteConfParams(appName, "embed_ab_params", {this, &EmbedABMgr::OnRemoteValueFetched},
                                            channel, url, {{"Content-Encoding", "gzip"}});
}

void EmbedABMgr::OnRemoteValueFetched(const std::string& value) {
    for (const ABParams& test : Platform::FromJson<std::vector<ABParams>>(Platform::Json::Parse(value))) {
        // A test that is already known stays as it is, so a second reply neither replaces its
        // variants nor logs it again.
        const bool isNew = ABParamsDic.emplace(test.abdes, test).second;
        if (isNew) DataAnalysisMgr::S()->EmbedAbTestLog(test.abdes, test.GetBelongVariant());
    }
    EventSystem::S()->Send(SDKEventID::OnEmbedABFecthed);
}

std::string EmbedABMgr::GetVariantByDesc(const std::string& desc) const {
    const auto found = ABParamsDic.find(desc);
    return found == ABParamsDic.end() ? kDefaultVariant : found->second.GetBelongVariant();
}

}  // namespace Tallowin::Game
