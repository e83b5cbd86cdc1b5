#pragma once

#include <optional>

#include "sdk/local/rewards/rewards_ledger.h"
#include "sdk/rewards/rewards_strategy.h"

namespace Sdk {

/// One strategy applied to one account, for the length of a request. Whatever breaks a rule throws a `Refusal`.
class StrategyRules {
public:
    StrategyRules(const StrategyConfig& config, RewardsAccount& account) : m_Config(config), m_Account(account) {}

    const StrategyConfig& config() const { return m_Config; }
    /// Lists every asset of the strategy, also those that the user never had.
    const AssetInfo& Assets();

    MissionResult DoMission(const std::string& taskId, std::optional<double> amount);
    /// The prize falls with each time in a day: all of it, a half, a third.
    MissionResult DoCustomRulesMission(const std::string& taskId, const std::string& tid);
    std::vector<MissionProgress> Progress(const std::vector<std::string>& taskIds) const;

    // Each gives the stock that is left. A holder's details are checked for presence and never kept.
    AssetStocks WithdrawExtreme(const std::string& taskId);
    AssetStocks WithdrawTo(const std::string& taskId, const AccountHolder& holder);
    AssetStocks WithdrawToWallet(const std::string& taskId, const GlobalWithdrawInfo& info);
    AssetStocks Withdraw(const std::string& taskId, const std::string& wallet = {});

    TransformResult Transform(const std::string& exchangeId, std::optional<double> amount);

private:
    MissionProgress ProgressOf(const std::string& taskId) const;
    double RateOf(const std::string& assetName) const;

    const StrategyConfig& m_Config;
    RewardsAccount& m_Account;
};

}  // namespace Sdk
