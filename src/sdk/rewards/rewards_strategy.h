#pragma once

#include <optional>

#include "sdk/rewards/rewards_base.h"
#include "sdk/rewards/strategy_records.h"

namespace Sdk {

/// Who a large withdrawal is paid to.
struct AccountHolder {
    std::string realName;
    std::string cardId;
    std::string phoneNumber;
};

/// One strategy of the rewards service: the missions that earn the current user assets, and the ways to spend them.
class RewardsStrategy {
public:
    virtual ~RewardsStrategy() = default;

    virtual void GetConfig(Reply<StrategyConfig> reply) = 0;
    virtual void QueryAssetInfo(Reply<AssetInfo> reply) = 0;

    /// Without an amount the mission pays its own prize.
    virtual void DoMission(std::string taskId, std::optional<double> amount, Reply<MissionResult> reply) = 0;
    /// The service works out the prize. `tid` names the occasion, which pays once; it may be empty.
    virtual void DoCustomRulesMission(std::string taskId, std::string tid, Reply<MissionResult> reply) = 0;
    /// No ids stand for all missions.
    virtual void QueryProgress(std::vector<std::string> taskIds, Reply<std::vector<MissionProgress>> reply) = 0;

    virtual void ExtremeWithdraw(std::string taskId, Reply<bool> reply) = 0;
    virtual void Withdraw(std::string taskId, AccountHolder holder, Reply<bool> reply) = 0;
    // These answer with the stock that is left.
    virtual void ExtremeWithdrawNew(std::string taskId, Reply<AssetStocks> reply) = 0;
    virtual void WithdrawNew(std::string taskId, AccountHolder holder, Reply<AssetStocks> reply) = 0;
    virtual void GeneralWithdraw(std::string taskId, RewardsParams params, Reply<AssetStocks> reply) = 0;
    virtual void GlobalWithdraw(std::string taskId, GlobalWithdrawInfo info, Reply<AssetStocks> reply) = 0;

    /// Without an amount the exchange takes its own.
    virtual void Transform(std::string exchangeId, std::optional<double> amount, Reply<TransformResult> reply) = 0;
};

class RewardsStrategies : public Service<RewardsStrategies> {
public:
    static std::unique_ptr<RewardsStrategies> MakeDefault();

    /// The same object for the same id, for as long as the service lives. An unknown id fails each request.
    virtual RewardsStrategy& Get(int strategyId) = 0;
};

}  // namespace Sdk
