#pragma once

#include <map>
#include <span>
#include <string>
#include <vector>

#include "core/base/singleton.h"
#include "game/prelude.h"

namespace Platform {
class JsonFields;
}

namespace Tallowin::Game {

/// Fetches the list of A/B tests and gives the player one variant of each, once and for good.
class EmbedABMgr final : public TSingleton<EmbedABMgr> {
public:
    /// Before a test's description, the preferences key of its variant.
    static constexpr char AB_PREKEY[] = "embed_prekey_";
    static constexpr char kDefaultVariant[] = "default";

    struct ABRatio {
        void MapJson(Platform::JsonFields& fields);

        std::string variant_name;
        int ratio = 0;
    };

    /// One test.
    struct ABParams {
        /// Drawn and stored on the first call. A test without a positive ratio gives "default" and stores nothing.
        std::string GetBelongVariant() const;
        /// An index as likely as its weight, or -1 when none is positive. `RandomHelper`'s sequence is left alone.
        static int GetRandomElementBWeight(std::span<const int> weight);

        void MapJson(Platform::JsonFields& fields);

        std::string abdes;
        std::vector<ABRatio> variant;
    };

    /// An empty `url` is the embedded service. Nothing is fetched without an `appName`.
    void Init(std::string_view url, std::string_view appName, std::string_view channel);
    /// Throws, and changes nothing, when the value is neither a list of tests nor null.
    void OnRemoteValueFetched(const std::string& value);

    /// "default" for a test that has not been received.
    std::string GetVariantByDesc(const std::string& desc) const;

private:
    std::map<std::string, ABParams> ABParamsDic;
};

}  // namespace Tallowin::Game
