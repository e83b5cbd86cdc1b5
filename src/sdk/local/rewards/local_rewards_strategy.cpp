/*
 * Turns the calls of a rewards strategy into requests to the local RewardsServer. Each method
 * names a rule of StrategyRules and passes it with its arguments to Ask, which finds the
 * strategy's config, applies the rule to the current user's part of the ledger and answers through
 * the reply. Strategy objects hold nothing but their id, so the state lives in the server.
 * LocalRewardsStrategies keeps one object per id.
 */
#include "platform/find.h"
#include "sdk/local/journal.h"
#include "sdk/local/rewards/rewards_server.h"
#include "sdk/local/rewards/strategy_rules.h"

namespace Sdk {
namespace {

class LocalRewardsStrategy final : public RewardsStrategy {
public:
    explicit LocalRewardsStrategy(int id) : m_Id(id) {}

    void GetConfig(Reply<StrategyConfig> reply) override { Ask(reply, &StrategyRules::config); }
    void QueryAssetInfo(Reply<AssetInfo> reply) override { Ask(reply, &StrategyRules::Assets); }

    void DoMission(std::string taskId, std::optional<double> amount, Reply<MissionResult> reply) override {
        // Written before the rule runs, so a refused mission is in the journal as well. An absent
        // amount still gets its key, with an empty Json as the value.
        Journal::Record(RewardsServer::kJournalName, "do_mission",
                        {{"strategyId", m_Id},
                         {"taskId", taskId},
                         {"amount", amount ? Platform::Json(*amount) : Platform::Json()}});
        Ask(reply, &StrategyRules::DoMission, taskId, amount);
    }
    void DoCustomRulesMission(std::string taskId, std::string tid, Reply<MissionResult> reply) override {
        Ask(reply, &StrategyRules::DoCustomRulesMission, taskId, tid);
    }
    void QueryProgress(std::vector<std::string> taskIds, Reply<std::vector<MissionProgress>> reply) override {
        Ask(reply, &StrategyRules::Progress, taskIds);
    }

    void ExtremeWithdraw(std::string taskId, Reply<bool> reply) override {
        // The same rule as in ExtremeWithdrawNew; the type of the reply decides whether its result
        // is handed on or reduced to true.
        Ask(reply, &StrategyRules::WithdrawExtreme, taskId);
    }
    void Withdraw(std::string taskId, AccountHolder holder, Reply<bool> reply) override {
        Ask(reply, &StrategyRules::WithdrawTo, taskId, holder);
    }
    void ExtremeWithdrawNew(std::string taskId, Reply<AssetStocks> reply) override {
        Ask(reply, &StrategyRules::WithdrawExtreme, taskId);
    }
    void WithdrawNew(std::string taskId, AccountHolder holder, Reply<AssetStocks> reply) override {
        Ask(reply, &StrategyRules::WithdrawTo, taskId, holder);
    }
    void GeneralWithdraw(std::string taskId, RewardsParams /*params*/, Reply<AssetStocks> reply) override {
        Ask(reply, &StrategyRules::Withdraw, taskId, std::string());
    }
    void GlobalWithdraw(std::string taskId, GlobalWithdrawInfo info, Reply<AssetStocks> reply) override {
        // The service reads only some of the payee's fields; the journal keeps all that it was given.
        Journal::Record(RewardsServer::kJournalName, "global_withdraw",
                        {{"taskId", taskId},
                         {"payeeAccount", info.payeeAccount},
                         {"walletChannel", info.walletChannel},
                         {"payeeName", info.payeeName},
                         {"payeeFirstName", info.payeeFirstName},
                         {"payeeMiddleName", info.payeeMiddleName},
                         {"payeeLastName", info.payeeLastName},
                         {"extendedInfo", info.extendedInfo},
                         {"payRemark", info.payRemark}});
        // The payee goes to the rule whole, and the entry above is there even if the rule refuses.
        Ask(reply, &StrategyRules::WithdrawToWallet, taskId, info);
    }

    void Transform(std::string exchangeId, std::optional<double> amount, Reply<TransformResult> reply) override {
        Ask(reply, &StrategyRules::Transform, exchangeId, amount);
    }

private:
    /// Answers with what the rule gives for the current user; a bool only says that the rule was not broken.
    template <class T, class Rule, class... Params>
    void Ask(Reply<T> reply, Rule rule, Params... params) const {
        // The arguments are captured by value, so the request does not lean on this object or on
        // the caller's variables. The stated return type makes both branches below answer with T.
        RewardsServer::S().Serve(reply, [id = m_Id, rule, params...](RewardsLedger& ledger) -> T {
            const auto* config = Platform::FindBy(RewardsServer::S().offer().strategies, &StrategyConfig::id, id);
            // The id is checked here and not in Get, so a wrong one shows up as a refusal of the
            // first request made with it.
            if (!config) throw Refusal(RewardsFailure::UnknownStrategy, "unknown strategy " + std::to_string(id));
            // Built afresh for each request, so the rule works on whoever is the current user when
            // it is served.
            StrategyRules rules(*config, ledger.Current());
            // Decided at compile time, because a rule's own result need not convert to bool. A
            // broken rule has to throw, or the answer would be true.
            if constexpr (std::same_as<T, bool>) {
                (rules.*rule)(params...);
                return true;
            } else {
                return (rules.*rule)(params...);
            }
        });
    }

    int m_Id;
};

class LocalRewardsStrategies final : public RewardsStrategies {
public:
    // Makes the strategy on the first request for its id and returns the same object from then on.
    // The reference stays good while others are added, as a std::map does not move its elements; a
    // vector here would break callers that keep it.
    RewardsStrategy& Get(int strategyId) override { return m_ById.try_emplace(strategyId, strategyId).first->second; }

private:
    std::map<int, LocalRewardsStrategy> m_ById;
};

}  // namespace

std::unique_ptr<RewardsStrategies> RewardsStrategies::MakeDefault() {
    return std::make_unique<LocalRewardsStrategies>();
}

}  // namespace Sdk
