#pragma once

#include <functional>
#include <map>
#include <optional>

#include "sdk/local/answers.h"
#include "sdk/local/rewards/refusal.h"
#include "sdk/local/rewards/rewards_ledger.h"
#include "sdk/rewards/reply.h"
#include "sdk/rewards/rewards_share.h"

namespace Sdk {

/// What the local rewards service offers: the settings asset "RewardsService".
struct RewardsOffer {
    void MapJson(Platform::JsonFields& fields);

    std::string countryCode;
    /// The channels that a global withdrawal may name, and the type of wallet that each pays into.
    std::map<std::string, std::string> walletChannels;
    std::vector<StrategyConfig> strategies;
    std::vector<PiggyBank> piggyBanks;
    /// What the link that led to this install carried.
    ShareParams installParams;
    SectSettings sect;
    std::vector<ChatGroup> chatGroups;
    /// What each scene widget says, by its scene id.
    std::map<std::string, std::string> scenes;
};

/// The local rewards service, which all modules of the SDK ask. It keeps its ledger in "rewards.json" in the data
/// folder. A request is all or nothing, and is on the disk before it is answered.
class RewardsServer final : public Engine::Object {
public:
    /// Under which the requests that the service is given go to the journal.
    static constexpr std::string_view kJournalName = "rewards";

    static RewardsServer& S();

    /// In a later frame, answers with what `work(ledger)` returns or with the `Refusal` that it throws.
    template <class T, class Work>
    void Serve(Reply<T> reply, Work work) {
        Answers::Post({this, [this, reply, work] {
                           T result{};
                           const auto refusal = Transact([&] { result = work(ledger()); });
                           if (!reply) return;
                           if (refusal) return reply->OnFailed(static_cast<int>(refusal->code), refusal->what());
                           reply->OnSuccess(std::move(result));
                       }});
    }

    /// Both are read on first use. A ledger that does not parse is kept under another name, and the new one starts
    /// with this device's visitor logged in, since an application that knows its user never registers again.
    RewardsLedger& ledger();
    const RewardsOffer& offer();

    /// The one that was set, or else the device's own.
    std::string DeviceId() const;
    /// Adds a user of this device, who owns nothing.
    RewardsAccount& OpenAccount(RewardsLedger& ledger);

    std::string appId;
    std::string deviceId;

private:
    std::optional<Refusal> Transact(const std::function<void()>& work);
    void Store();

    std::optional<RewardsOffer> m_Offer;
    std::optional<RewardsLedger> m_Ledger;
    /// The text of the file, so that a request which changes nothing writes nothing.
    std::string m_Stored;
};

}  // namespace Sdk
