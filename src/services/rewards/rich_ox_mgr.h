#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "core/base/singleton.h"
#include "sdk/rewards/rewards_strategy.h"
#include "sdk/rewards/rewards_toolbox.h"
#include "sdk/rewards/user_records.h"
#include "services/rewards/ox_event_id.h"
#include "services/rewards/rich_ox_callback.h"

namespace Dorvi {

class RichOXSaveDataHandler;

/// The one way to the rewards service. It logs the player in, keeps what the service last said of the user, the
/// strategy and the assets, and raises an `OXEventID` when any of that changes. Main thread only.
///
/// Every request answers its callback once, in a later frame. One whose precondition is not met is not sent, and
/// then nothing answers. What the reads return is good until the next answer.
class RichOXMgr final : public TSingleton<RichOXMgr> {
public:
    static constexpr std::string_view kCoinAsset = "金币";
    static constexpr std::string_view kCashAsset = "现金";

    RichOXMgr();
    ~RichOXMgr() override;

    /// Starts the SDK, when the settings allow it, and fetches the user of an earlier run.
    void Init();
    bool inited() const { return m_Inited; }
    /// Whether the first asset info has come.
    bool ready() const { return m_Ready; }

    /// An empty record until the user's has come; reading it then asks the service again.
    const Sdk::UserInfo& userInfo();
    /// The user of the last login, known long before `userInfo` is. Empty before `Init`.
    std::string_view savedUserId() const;
    void SetUserId(const std::string& userId);
    void ReportAppEvent(std::string_view eventName, std::string_view eventValue = {});

    void GetUserInfo(OXHandler<Sdk::UserInfo> callback);
    void RegisterVisitor(std::string_view source, OXHandler<Sdk::UserInfo> callback);
    void RegisterWithWechat(std::string wxAppId, std::string wxCode, std::string_view source,
                            OXHandler<Sdk::UserInfo> callback);
    void StartBindAccount(std::string type, std::string appid, std::string token, OXHandler<Sdk::UserInfo> callback);
    void BindWallet(std::string type, std::string walletInfo, OXHandler<bool> callback);
    void GetSpecificUsersInfo(std::vector<std::string> userList, OXHandler<std::vector<Sdk::PublicUserInfo>> callback);
    void GetUserRanking(int count, int accountType, std::string rankingType,
                        OXHandler<std::vector<Sdk::UserInfo>> callback);
    void GetUserToken(OXHandler<std::string> callback);
    /// Answers twice, for two of the SDK's modules. What the facade has stored stays.
    void Logout(OXHandler<bool> callback);

    void FetchAppNormalStrategy(int strategyId, OXHandler<Sdk::StrategyConfig> callback);

    /// 0 for an unknown asset.
    double GetAssetCount(std::string_view assetType) const;
    double GetCoinCount() const { return GetAssetCount(kCoinAsset); }
    double GetCashCount() const { return GetAssetCount(kCashAsset); }
    /// 1 for an unknown asset.
    double GetExchageRate(std::string_view assetType);
    double GetMoney() { return GetCoinCount() / GetExchageRate(kCoinAsset); }
    std::span<const Sdk::MissionTask> GetRewardMissionTasks();
    const Sdk::MissionTask* GetMissionTask(std::string_view missionId);
    std::span<const Sdk::WithdrawTask> GetWithdrawTasks();
    const Sdk::WithdrawTask* GetWithdrawTask(std::string_view taskId);
    std::span<const Sdk::WithdrawRecord> GetWithdrawRecords() const;
    /// Replaces the stored stock, once there is one.
    void RefreshAssetStockInfo(Sdk::AssetStocks data);

    // These need a strategy to have been asked for.
    void QueryAssetInfo(OXHandler<Sdk::AssetInfo> callback);
    void DoMission(std::string taskId, OXHandler<Sdk::MissionResult> callback);
    void DoVariableMission(std::string taskId, double amount, OXHandler<Sdk::MissionResult> callback);
    void DoCustomRulesMission(std::string taskId, OXHandler<Sdk::MissionResult> callback);
    void DoCustomRulesMission(std::string taskId, std::string tid, OXHandler<Sdk::MissionResult> callback);
    void QueryMissionRecord(std::string missionId, OXHandler<std::vector<Sdk::MissionProgress>> callback);
    void QueryAllMissionRecord(OXHandler<std::vector<Sdk::MissionProgress>> callback);

    // These also need the asset info.
    void ExtremeWithdraw(const std::string& taskId, OXHandler<bool> callback);
    void ExtermeWithdrawNew(const std::string& taskId, OXHandler<Sdk::AssetStocks> callback);
    void Withdraw(const std::string& taskId, std::string realName, std::string cardId, std::string phoneNumber,
                  OXHandler<bool> callback);
    void WithdrawNew(const std::string& taskId, std::string realname, std::string cardId, std::string phoneNumber,
                     OXHandler<Sdk::AssetStocks> callback);
    void GeneralWithdraw(std::string taskId, Sdk::RewardsParams withdrawParam, OXHandler<Sdk::AssetStocks> callback);
    /// Leaves the stored stock and records as they are.
    void GlobalWithdraw(const std::string& taskId, Sdk::GlobalWithdrawInfo withdrawIfno,
                        OXHandler<Sdk::AssetStocks> callback);
    void Transform(std::string exchangeId, OXHandler<Sdk::TransformResult> callback);
    void VariableTransform(std::string exchangeId, double amounts, OXHandler<Sdk::TransformResult> callback);

    const Sdk::PiggyBank* GetPiggyBankById(int id) const;
    /// Whether the bank holds something and was last filled on another day.
    bool CheckPiggyBankCanDraw(int id) const;
    void QueryPiggyBankList(OXHandler<std::vector<Sdk::PiggyBank>> callback = {});
    void PiggyBankWithdraw(int piggyId, OXHandler<bool> callback);

private:
    void InitWithCallback(std::string appId);
    /// Asks for the first thing that is missing, the user or the strategy, whether or not it is on its way.
    void CheckRoxState();
    void FetchUserInfo();
    void OnUserInfoFetched(const OXRespond<Sdk::UserInfo>& respond);
    void RefreshUserInfo(const Sdk::UserInfo& info);
    OXHandler<Sdk::UserInfo> LoginHandler(std::string_view type);
    void ReportLogin(std::string_view type) const;
    void InitModule();

    void FetchStrategy();
    void OnNormalStrategyFetched(const OXRespond<Sdk::StrategyConfig>& respond);
    void FetchAssetInfo();
    void OnNormalAssetInfoFetched(const OXRespond<Sdk::AssetInfo>& respond);
    /// The stored configuration; without one, an empty one after `CheckRoxState`.
    const Sdk::StrategyConfig& StrategyConfig();

    /// A handler that stores the stock which comes with a result.
    template <class T>
    OXHandler<T> StockKeeper();
    bool canSpend() const { return m_RoxNormalStrategy && m_NormalAssetsInfo; }
    /// A handler that reports a withdrawal and, after a success, goes on with `then`.
    template <class T, class Then>
    OXHandler<T> WithdrawHandler(std::string taskId, std::string_view type, Then then);
    OXHandler<Sdk::AssetStocks> NewWithdrawHandler(const std::string& taskId, std::string_view type);
    void ReportWithdrawal(const std::string& taskId);
    void SendTransform(std::string exchangeId, std::optional<double> amount, OXHandler<Sdk::TransformResult> callback);

    bool m_Inited = false;
    bool m_Ready = false;
    std::unique_ptr<RichOXSaveDataHandler> m_DataHandler;
    std::optional<Sdk::UserInfo> m_UserInfo;
    Sdk::RewardsStrategy* m_RoxNormalStrategy = nullptr;
    std::optional<Sdk::StrategyConfig> m_NormalStrategy;
    std::optional<Sdk::AssetInfo> m_NormalAssetsInfo;
    std::vector<Sdk::PiggyBank> m_PiggyBanks;
};

}  // namespace Dorvi
