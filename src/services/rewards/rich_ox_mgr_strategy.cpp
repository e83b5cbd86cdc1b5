/*
 * Sends missions, withdrawals, transforms and piggy bank requests to the service and works their
 * answers into the stored assets. The reads look things up in the stored configuration and assets
 * and never wait. Where the stock is kept up to date, a handler of the facade's own goes along
 * with the caller's and either takes the new stock from the answer or asks for the asset info
 * again. Missions need `m_RoxNormalStrategy`, and withdrawals and transforms need the asset info
 * too; without them the call returns and nothing is sent.
 */
#include "core/events/event_system.h"
#include "platform/console.h"
#include "platform/find.h"
#include "sdk/rewards/service_time.h"
#include "services/analytics/data_analysis_mgr.h"
#include "services/rewards/rich_ox_mgr.h"

// The facade's missions, withdrawals, transforms and piggy banks.
namespace Dorvi {
namespace {

using Platform::FindBy;
using Sdk::AssetStocks;
using Sdk::MissionResult;
using Sdk::TransformResult;
using ProgressList = std::vector<Sdk::MissionProgress>;
using PiggyBanks = std::vector<Sdk::PiggyBank>;

/// The types of withdrawal, as the analytics name them.
constexpr std::string_view kSmallAmount = "小额";
constexpr std::string_view kLargeAmount = "大额";

void AnnounceWithdrawal(const std::string& taskId) {
    EventSystem::S()->Send(OXEventID::OnWithdrawSuccess, {taskId});
}

}  // namespace

// A read without a configuration gets the static empty one at once and sets off a request, so a
// later read may find more. This is why the getters built on it aren't const. Being static, the
// empty one also outlives the spans handed out from it.
const Sdk::StrategyConfig& RichOXMgr::StrategyConfig() {
    static const Sdk::StrategyConfig kEmpty;
    if (m_NormalStrategy) return *m_NormalStrategy;
    CheckRoxState();
    return kEmpty;
}

double RichOXMgr::GetAssetCount(std::string_view assetType) const {
    if (!m_NormalAssetsInfo) return 0;
    const auto* stock = FindBy(m_NormalAssetsInfo->stocks, &Sdk::AssetStock::name, assetType);
    return stock ? stock->amount : 0;
}

double RichOXMgr::GetExchageRate(std::string_view assetType) {
    const auto* asset = FindBy(StrategyConfig().assets, &Sdk::StrategyAsset::name, assetType);
    // The fallback of 1 lets `GetMoney` divide before the configuration has come: 5000 coins then
    // count as 5000, and as 5 once the rate is known to be 1000.
    return asset ? asset->exchangeRate : 1;
}

std::span<const Sdk::MissionTask> RichOXMgr::GetRewardMissionTasks() {
    return StrategyConfig().missionTasks;
}

// Null for an unknown id and also while there is no configuration, so null doesn't prove that the
// mission doesn't exist.
const Sdk::MissionTask* RichOXMgr::GetMissionTask(std::string_view missionId) {
    return FindBy(StrategyConfig().missionTasks, &Sdk::MissionTask::id, missionId);
}

std::span<const Sdk::WithdrawTask> RichOXMgr::GetWithdrawTasks() {
    return StrategyConfig().withdrawTasks;
}

const Sdk::WithdrawTask* RichOXMgr::GetWithdrawTask(std::string_view taskId) {
    return FindBy(StrategyConfig().withdrawTasks, &Sdk::WithdrawTask::id, taskId);
}

std::span<const Sdk::WithdrawRecord> RichOXMgr::GetWithdrawRecords() const {
    if (!m_NormalAssetsInfo) return {};
    return m_NormalAssetsInfo->withdrawRecords;
}

void RichOXMgr::RefreshAssetStockInfo(AssetStocks data) {
    if (!m_NormalAssetsInfo) return;
    // The stock is in place before the event, so listeners read the new amounts. The piggy banks
    // are only asked for here; their answer comes in a later frame and raises `OnPiggyBankRefresh`
    // by itself.
    m_NormalAssetsInfo->stocks = std::move(data);
    QueryPiggyBankList();
    EventSystem::S()->Send(OXEventID::OnUserAssetInfoUpdate);
}

// `T` must have a `stocks` member, as `MissionResult` and `TransformResult` do. The answer's stock
// replaces the stored one whole; nothing is added up here.
template <class T>
OXHandler<T> RichOXMgr::StockKeeper() {
    return {this, IfSuccess([this](const T& result) { RefreshAssetStockInfo(result.stocks); })};
}

void RichOXMgr::DoMission(std::string taskId, OXHandler<MissionResult> callback) {
    if (!m_RoxNormalStrategy) return;
    m_RoxNormalStrategy->DoMission(std::move(taskId), std::nullopt,
                                   OXRequest<MissionResult>("DoMission", callback, StockKeeper<MissionResult>()));
}

void RichOXMgr::DoVariableMission(std::string taskId, double amount, OXHandler<MissionResult> callback) {
    if (!m_RoxNormalStrategy) return;
    m_RoxNormalStrategy->DoMission(
        std::move(taskId), amount,
        OXRequest<MissionResult>("DoVariableMission", StockKeeper<MissionResult>(), callback));
}

void RichOXMgr::DoCustomRulesMission(std::string taskId, OXHandler<MissionResult> callback) {
    if (!m_RoxNormalStrategy) return;
    m_RoxNormalStrategy->DoCustomRulesMission(
        std::move(taskId), {},
        OXRequest<MissionResult>("DoCustomRulesMission", callback, StockKeeper<MissionResult>()));
}

void RichOXMgr::DoCustomRulesMission(std::string taskId, std::string tid, OXHandler<MissionResult> callback) {
    if (!m_RoxNormalStrategy) return;
    // Unlike the overload without `tid`, this one also announces the prize. The stock is stored
    // first, so a listener that reads the count finds the prize included. The prize is announced
    // even if there is no asset info yet and the stock is dropped.
    const auto store = IfSuccess([this](const MissionResult& result) {
        RefreshAssetStockInfo(result.stocks);
        EventSystem::S()->Send(OXEventID::OnCustomRuleMissionComplete, {result.prizeDelta});
    });
    m_RoxNormalStrategy->DoCustomRulesMission(
        std::move(taskId), std::move(tid),
        OXRequest<MissionResult>("DoCustomRulesMissionEcpm", callback, {this, store}));
}

void RichOXMgr::QueryMissionRecord(std::string missionId, OXHandler<ProgressList> callback) {
    if (!m_RoxNormalStrategy) return;
    m_RoxNormalStrategy->QueryProgress({std::move(missionId)}, OXRequest<ProgressList>("QueryMissionRecord", callback));
}

void RichOXMgr::QueryAllMissionRecord(OXHandler<ProgressList> callback) {
    if (!m_RoxNormalStrategy) return;
    // No id is given here, which asks for all missions, where `QueryMissionRecord` names one.
    m_RoxNormalStrategy->QueryProgress({}, OXRequest<ProgressList>("QueryAllMissionRecord", callback));
}

void RichOXMgr::ReportWithdrawal(const std::string& taskId) {
    // Numbers the withdrawals of a task: two stored records of "w1" make this one "w1_3". The
    // count needs the records from before this withdrawal, so the report must run before a fresh
    // asset info replaces them.
    const auto earlier = std::ranges::count(GetWithdrawRecords(), taskId, &Sdk::WithdrawRecord::taskId);
    const Sdk::WithdrawTask* task = GetWithdrawTask(taskId);
    // A task that the configuration lacks is still reported, with an amount of 0.
    DataAnalysisMgr::S()->VendriEvt_WithdrawSuccess(fmt::format("{}_{}", taskId, earlier + 1),
                                                    task ? task->rewardAmount : 0);
}

// A failure is reported and ends there, without `then`. After a success the report goes first, as
// `then` may renew the assets it counts from. `type` is a view held until the answer comes, so it
// must point to text that lives that long, as the two constants do.
template <class T, class Then>
OXHandler<T> RichOXMgr::WithdrawHandler(std::string taskId, std::string_view type, Then then) {
    return {this, [this, taskId = std::move(taskId), type, then](const OXRespond<T>& respond) {
                if (!respond.success) return DataAnalysisMgr::S()->VendriEvt_WithdrawFail(taskId, type, 0, respond.msg);
                ReportWithdrawal(taskId);
                then(respond.result);
            }};
}

// For withdrawals whose answer brings the remaining stock, so no new asset info is fetched. The
// stock is assigned directly and not through `RefreshAssetStockInfo`, so neither
// `OnUserAssetInfoUpdate` nor a piggy bank query follows. The access to `m_NormalAssetsInfo` rests
// on the `canSpend` check that callers make before sending.
OXHandler<AssetStocks> RichOXMgr::NewWithdrawHandler(const std::string& taskId, std::string_view type) {
    return WithdrawHandler<AssetStocks>(taskId, type, [this, taskId](const AssetStocks& left) {
        AnnounceWithdrawal(taskId);
        m_NormalAssetsInfo->stocks = left;
    });
}

void RichOXMgr::ExtremeWithdraw(const std::string& taskId, OXHandler<bool> callback) {
    if (!canSpend()) return;
    const auto own = WithdrawHandler<bool>(taskId, kSmallAmount, [this, taskId](bool) {
        // The answer is a bare bool with no stock in it, so the assets have to be fetched again.
        FetchAssetInfo();
        AnnounceWithdrawal(taskId);
    });
    m_RoxNormalStrategy->ExtremeWithdraw(taskId, OXRequest<bool>("ExtremeWithdraw", own, callback));
}

void RichOXMgr::ExtermeWithdrawNew(const std::string& taskId, OXHandler<AssetStocks> callback) {
    if (!canSpend()) return;
    m_RoxNormalStrategy->ExtremeWithdrawNew(
        taskId, OXRequest<AssetStocks>("ExtremeWithdrawNew", NewWithdrawHandler(taskId, kSmallAmount), callback));
}

void RichOXMgr::Withdraw(const std::string& taskId, std::string realName, std::string cardId, std::string phoneNumber,
                         OXHandler<bool> callback) {
    if (!canSpend()) return;
    // Like `ExtremeWithdraw`, but reported as the large type and sent with the person's details.
    // The fetched assets come in a later frame, so listeners to the event still read the old ones.
    const auto own = WithdrawHandler<bool>(taskId, kLargeAmount, [this, taskId](bool) {
        AnnounceWithdrawal(taskId);
        FetchAssetInfo();
    });
    m_RoxNormalStrategy->Withdraw(taskId, {std::move(realName), std::move(cardId), std::move(phoneNumber)},
                                  OXRequest<bool>("Withdraw", own, callback));
}

void RichOXMgr::WithdrawNew(const std::string& taskId, std::string realname, std::string cardId,
                            std::string phoneNumber, OXHandler<AssetStocks> callback) {
    if (!canSpend()) return;
    m_RoxNormalStrategy->WithdrawNew(
        taskId, {std::move(realname), std::move(cardId), std::move(phoneNumber)},
        OXRequest<AssetStocks>("WithdrawNew", NewWithdrawHandler(taskId, kLargeAmount), callback));
}

void RichOXMgr::GeneralWithdraw(std::string taskId, Sdk::RewardsParams withdrawParam, OXHandler<AssetStocks> callback) {
    if (!canSpend()) return;
    // Only the caller's handler is passed: no report, no event and no change to the stored stock
    // follow from here.
    m_RoxNormalStrategy->GeneralWithdraw(std::move(taskId), std::move(withdrawParam),
                                         OXRequest<AssetStocks>("GeneralWithdraw", callback));
}

void RichOXMgr::GlobalWithdraw(const std::string& taskId, Sdk::GlobalWithdrawInfo withdrawIfno,
                               OXHandler<AssetStocks> callback) {
    if (!canSpend()) return;
    // Doesn't use `WithdrawHandler`, so a failure is logged but not reported to the analytics. A
    // success is reported and announced like the others.
    const auto own = [this, taskId](const OXRespond<AssetStocks>& respond) {
        if (!respond.success) return Log::i("GlobalWithdraw  ==>  respond.fail");
        ReportWithdrawal(taskId);
        AnnounceWithdrawal(taskId);
        Log::i("GlobalWithdraw  ==>  respond.success");
    };
    m_RoxNormalStrategy->GlobalWithdraw(taskId, std::move(withdrawIfno),
                                        OXRequest<AssetStocks>("GlobalWithdraw", {this, own}, callback));
}

void RichOXMgr::Transform(std::string exchangeId, OXHandler<TransformResult> callback) {
    SendTransform(std::move(exchangeId), std::nullopt, callback);
}

void RichOXMgr::VariableTransform(std::string exchangeId, double amounts, OXHandler<TransformResult> callback) {
    SendTransform(std::move(exchangeId), amounts, callback);
}

// `Transform` comes here without an amount and `VariableTransform` with one. Both then store the
// stock from the answer, which also renews the piggy banks.
void RichOXMgr::SendTransform(std::string exchangeId, std::optional<double> amount,
                              OXHandler<TransformResult> callback) {
    if (!canSpend()) return;
    m_RoxNormalStrategy->Transform(std::move(exchangeId), amount,
                                   OXRequest<TransformResult>("Transform", StockKeeper<TransformResult>(), callback));
}

const Sdk::PiggyBank* RichOXMgr::GetPiggyBankById(int id) const {
    return FindBy(m_PiggyBanks, &Sdk::PiggyBank::id, id);
}

bool RichOXMgr::CheckPiggyBankCanDraw(int id) const {
    const Sdk::PiggyBank* bank = GetPiggyBankById(id);
    if (!bank) Platform::Console::Error("piggy info is null");
    // The null test must come first, as the rest reads the bank. A bank of 30 last updated
    // yesterday can be drawn, one updated today can't, and an `updateTime` of 0 rules it out
    // whatever it holds.
    return bank && bank->updateTime != 0 && !Sdk::IsToday(bank->updateTime) && bank->prizeAmount > 0;
}

void RichOXMgr::QueryPiggyBankList(OXHandler<PiggyBanks> callback) {
    const auto store = IfSuccess([this](const PiggyBanks& banks) {
        // The list is replaced whole, so a pointer from `GetPiggyBankById` may dangle afterwards;
        // look the bank up again by its id.
        m_PiggyBanks = banks;
        EventSystem::S()->Send(OXEventID::OnPiggyBankRefresh);
    });
    Sdk::RewardsToolbox::S()->QueryPiggyBankList(OXRequest<PiggyBanks>("QueryPiggyBankList", callback, {this, store}));
}

void RichOXMgr::PiggyBankWithdraw(int piggyId, OXHandler<bool> callback) {
    // The answer holds no amounts, so the banks and the assets are both asked for again.
    // `OnPiggyBankDraw` goes out at once, before those answers, so its listeners still read the
    // old amounts; `OnPiggyBankRefresh` tells when the banks are new.
    const auto refresh = IfSuccess([this](bool) {
        QueryPiggyBankList();
        FetchAssetInfo();
        EventSystem::S()->Send(OXEventID::OnPiggyBankDraw);
    });
    Sdk::RewardsToolbox::S()->PiggyBankWithdraw(piggyId,
                                                OXRequest<bool>("PiggyBankWithdraw", callback, {this, refresh}));
}

}  // namespace Dorvi
