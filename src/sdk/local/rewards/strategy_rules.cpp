#include "sdk/local/rewards/strategy_rules.h"

#include "platform/find.h"
#include "sdk/local/rewards/piggy_banks.h"
#include "sdk/local/rewards/rewards_server.h"
#include "sdk/rewards/service_time.h"

namespace Sdk {
namespace {

using Platform::FindBy;

template <class Task>
const Task& TaskOf(const std::vector<Task>& tasks, const std::string& id) {
    const Task* task = FindBy(tasks, &Task::id, id);
    if (!task) throw Refusal(RewardsFailure::UnknownTask, "unknown task " + id);
    return *task;
}

void RequireBelowLimit(int64_t timesToday, int dailyLimit) {
    RefuseUnless(dailyLimit == 0 || timesToday < dailyLimit, RewardsFailure::LimitReached, "no more of this today");
}

}  // namespace

const AssetInfo& StrategyRules::Assets() {
    for (const StrategyAsset& asset : m_Config.assets) m_Account.Stock(asset.name);
    return m_Account.assets;
}

MissionResult StrategyRules::DoMission(const std::string& taskId, std::optional<double> amount) {
    const MissionTask& task = TaskOf(m_Config.missionTasks, taskId);
    const double prize = amount.value_or(task.prizeAmount);
    RefuseUnless(prize > 0 && prize <= task.prizeAmount, RewardsFailure::BadRequest, "the amount is out of range");

    MissionProgress progress = ProgressOf(taskId);
    RequireBelowLimit(progress.timesToday, task.dailyLimit);
    ++progress.timesToday;
    ++progress.timesInAll;
    progress.lastTime = Platform::Clock::UnixMilliseconds();
    std::erase_if(m_Account.missions, [&](const MissionProgress& old) { return old.taskId == taskId; });
    m_Account.missions.push_back(progress);

    const double total = m_Account.Stock(task.assetName) += prize;
    FeedPiggyBanks(m_Account, task.assetName, prize);
    return {task.assetName, prize, total, Assets().stocks};
}

MissionResult StrategyRules::DoCustomRulesMission(const std::string& taskId, const std::string& tid) {
    const double prize = TaskOf(m_Config.missionTasks, taskId).prizeAmount / (ProgressOf(taskId).timesToday + 1);
    if (!tid.empty()) {
        RefuseUnless(std::ranges::count(m_Account.paidOccasions, tid) == 0, RewardsFailure::LimitReached,
                     tid + " has been paid");
        m_Account.paidOccasions.push_back(tid);
    }
    return DoMission(taskId, prize);
}

MissionProgress StrategyRules::ProgressOf(const std::string& taskId) const {
    const MissionProgress* stored = FindBy(m_Account.missions, &MissionProgress::taskId, taskId);
    MissionProgress progress = stored ? *stored : MissionProgress{.taskId = taskId};
    if (!IsToday(progress.lastTime)) progress.timesToday = 0;
    return progress;
}

std::vector<MissionProgress> StrategyRules::Progress(const std::vector<std::string>& taskIds) const {
    std::vector<MissionProgress> list;
    list.reserve(taskIds.empty() ? m_Config.missionTasks.size() : taskIds.size());
    for (const std::string& id : taskIds) list.push_back(ProgressOf(TaskOf(m_Config.missionTasks, id).id));
    if (taskIds.empty()) {
        for (const MissionTask& task : m_Config.missionTasks) list.push_back(ProgressOf(task.id));
    }
    return list;
}

AssetStocks StrategyRules::WithdrawExtreme(const std::string& taskId) {
    RefuseUnless(TaskOf(m_Config.withdrawTasks, taskId).isExtreme, RewardsFailure::BadRequest,
                 taskId + " needs an account holder");
    return Withdraw(taskId);
}

AssetStocks StrategyRules::WithdrawTo(const std::string& taskId, const AccountHolder& holder) {
    RefuseUnless(!holder.realName.empty() && !holder.cardId.empty() && !holder.phoneNumber.empty(),
                 RewardsFailure::BadRequest, "the account holder's details are incomplete");
    return Withdraw(taskId);
}

AssetStocks StrategyRules::WithdrawToWallet(const std::string& taskId, const GlobalWithdrawInfo& info) {
    const auto& channels = RewardsServer::S().offer().walletChannels;
    const auto channel = channels.find(info.walletChannel);
    RefuseUnless(channel != channels.end(), RewardsFailure::UnknownWallet, "unknown channel " + info.walletChannel);
    RefuseUnless(m_Account.HasWallet(channel->second), RewardsFailure::WalletNotBound, "the wallet is not bound");
    RefuseUnless(info.payeeAccount == m_Account.user.id, RewardsFailure::UnknownUser, "unknown payee");
    return Withdraw(taskId, channel->second);
}

AssetStocks StrategyRules::Withdraw(const std::string& taskId, const std::string& wallet) {
    const WithdrawTask& task = TaskOf(m_Config.withdrawTasks, taskId);
    std::vector<WithdrawRecord>& records = m_Account.assets.withdrawRecords;
    const auto isTodays = [&](const WithdrawRecord& record) { return record.taskId == taskId && IsToday(record.time); };
    RequireBelowLimit(std::ranges::count_if(records, isTodays), task.dailyLimit);
    m_Account.Take(task.assetName, task.costAmount);
    records.push_back({taskId, task.rewardAmount, wallet, Platform::Clock::UnixMilliseconds()});
    return Assets().stocks;
}

double StrategyRules::RateOf(const std::string& assetName) const {
    const StrategyAsset* asset = FindBy(m_Config.assets, &StrategyAsset::name, assetName);
    if (!asset || asset->exchangeRate <= 0) throw Refusal(RewardsFailure::ServiceError, "no rate for " + assetName);
    return asset->exchangeRate;
}

TransformResult StrategyRules::Transform(const std::string& exchangeId, std::optional<double> amount) {
    const AssetExchange& exchange = TaskOf(m_Config.exchanges, exchangeId);
    const double taken = amount.value_or(exchange.amount);
    RefuseUnless(taken > 0, RewardsFailure::BadRequest, "the amount is out of range");
    const double given = taken * RateOf(exchange.toAssetName) / RateOf(exchange.fromAssetName);
    m_Account.Take(exchange.fromAssetName, taken);
    m_Account.Stock(exchange.toAssetName) += given;
    return {{exchange.fromAssetName, taken}, {exchange.toAssetName, given}, Assets().stocks};
}

}  // namespace Sdk
