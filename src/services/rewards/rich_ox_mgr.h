#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "core/base/singleton.h"
#include "engine/base/value.h"
#include "sdk/rewards/rewards_sect.h"
#include "sdk/rewards/rewards_share.h"
#include "sdk/rewards/rewards_strategy.h"
#include "sdk/rewards/rewards_toolbox.h"
#include "sdk/rewards/user_records.h"
#include "services/rewards/ox_event_id.h"
#include "services/rewards/rich_ox_callback.h"
#include "services/rewards/scenes/scene_handler_map.h"

namespace Dorvi {

class DialogSceneHandler;
class FloatSceneHandler;
class H5ShareCallback;
class NativeSceneHandler;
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

    // A login starts these modules, each only if its switch in the settings is on.
    void InitROXH5();
    void InitROXShare();
    void InitROXSect();
    void InitROXChat();
    bool roxH5Inited() const { return m_RoxH5Inited; }
    bool roxShareInited() const { return m_RoxShareInited; }

    /// Null until the install parameters have come, and for a key that they lack.
    const Platform::Json* GetRestoreParamValue(const std::string& key) const;
    /// Logs "PREFIX KEY/VALUE" for each.
    static void LogShareParams(std::string_view prefix, const Sdk::ShareParams& params);

    // Before the share module has started, these log an error and do nothing.
    void GetInstallParams(OXHandler<Sdk::ShareParams> callback);
    void GenShareUrl(std::string shareUrl, Sdk::ShareParams urlParams, OXHandler<std::string> callback);
    /// A PNG; empty when there is none.
    std::string GetQRCodeBytes(const std::string& shareUrl, int width, int height);
    void ReportBindEvent();
    void ReportShowShare() { ReportShare("ReportShowShare", Sdk::ShareStep::Shown); }
    void ReportOpenShare() { ReportShare("ReportOpenShare", Sdk::ShareStep::Opened); }
    void ReportStartShare() { ReportShare("ReportStartShare", Sdk::ShareStep::Started); }
    void ReportShareSuccess() { ReportShare("ReportShareSuccess", Sdk::ShareStep::Succeeded); }

    // The referral group as the service last told it; empty records until then.
    const Sdk::ChiefInfo& chiefInfo() const;
    const Sdk::SectSettings& sectSettings() const { return m_SectSetting; }
    const Sdk::ApprenticeList& GetSectApprenticeList(int level) const;
    std::span<const Sdk::InviteAward> GetInviteValidAwardsSetting() const { return m_SectSetting.inviteAwards; }
    void RefreshSectInfoReward(int contribution);

    void GetSectSettings(OXHandler<Sdk::SectSettings> callback);
    void GetSectInfo(OXHandler<Sdk::SectInfo> callback);
    void BindInviter(std::string inviterUid, OXHandler<bool> callback);
    void GetUserSectStatus(OXHandler<int> callback);
    void GetApprenticeList(int level, OXHandler<Sdk::ApprenticeList> callback);
    void GetApprenticeList(int level, int pageSize, int currentPage, OXHandler<Sdk::ApprenticeList> callback);
    void GetApprenticeInfo(std::string apprenticeId, OXHandler<Sdk::ApprenticeInfo> callback);
    void GenContribution(int action, OXHandler<Sdk::Contribution> callback);
    void GetContribution(std::string studentUid, OXHandler<Sdk::Contribution> callback);
    void GetAllContribution(OXHandler<Sdk::Contribution> callback);
    /// An award in assets raises `OnUserAssetInfoUpdate`, but leaves the stored stock as it is.
    void GetInviteAward(int count, OXHandler<Sdk::InviteAwardInfo> callback);
    void GetInviteAwardList(OXHandler<std::vector<Sdk::InviteAward>> callback);
    void GetContributionRecordByDay(int year, int month, OXHandler<Sdk::ContributionByDay> callback);
    void GetSectRedPacketRecord(OXHandler<Sdk::RedPacketRecords> callback);
    void GetSectRedPacketRecord(int pageSize, int currentPage, OXHandler<Sdk::RedPacketRecords> callback);
    void SectTransform(OXHandler<Sdk::SectTransformInfo> callback);

    void GetGroupInfo(OXHandler<std::vector<Sdk::ChatGroup>> callback);
    void GetMessageList(std::string groupId, int size, OXHandler<std::vector<Sdk::ChatMessage>> callback);
    void PostChatMessage(std::string groupId, std::string nickName, std::string avatar, std::string type,
                         std::string content, OXHandler<Sdk::ChatMessage> callback);

    /// Makes the widget for the service's scene `id` and keeps it under `key`. `oxSceneType` is the name of an
    /// `OXSceneType`; only a floating icon has a size.
    void AddSceneHandler(const std::string& key, const std::string& id, std::string_view oxSceneType, int width = 0,
                         int height = 0);
    std::vector<FloatSceneHandler*> GetAllFloatSceneHandler() const { return m_FloatSceneHandlers.All(); }
    std::vector<DialogSceneHandler*> GetAllDialogSceneHandlers() const { return m_DialogSceneHandlers.All(); }
    std::vector<NativeSceneHandler*> GetAllNativeSceneHandlers() const { return m_NativeSceneHandlers.All(); }
    FloatSceneHandler* GetFloatSceneHandler(std::string_view key) const { return m_FloatSceneHandlers.Find(key); }
    DialogSceneHandler* GetDialogSceneHandler(std::string_view key) const { return m_DialogSceneHandlers.Find(key); }
    NativeSceneHandler* GetNativeSceneHandler(std::string_view key) const { return m_NativeSceneHandlers.Find(key); }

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

    bool CanShare(std::string_view operation) const;
    void ReportShare(std::string_view operation, Sdk::ShareStep step);
    void OnShareRestoreParam(int, const Args&) { TryToBindMaster(); }
    void TryToBindMaster();
    /// A handler that stores the leader's total which comes with a result.
    OXHandler<Sdk::Contribution> RewardKeeper();

    bool m_Inited = false;
    bool m_Ready = false;
    std::unique_ptr<RichOXSaveDataHandler> m_DataHandler;
    std::optional<Sdk::UserInfo> m_UserInfo;
    Sdk::RewardsStrategy* m_RoxNormalStrategy = nullptr;
    std::optional<Sdk::StrategyConfig> m_NormalStrategy;
    std::optional<Sdk::AssetInfo> m_NormalAssetsInfo;
    std::vector<Sdk::PiggyBank> m_PiggyBanks;

    bool m_RoxH5Inited = false;
    bool m_RoxShareInited = false;
    std::shared_ptr<H5ShareCallback> m_H5ShareCallBack;
    std::optional<Sdk::ShareParams> m_RestoreParam;
    Sdk::SectSettings m_SectSetting;
    std::optional<Sdk::SectInfo> m_SectInfo;
    SceneHandlerMap<FloatSceneHandler> m_FloatSceneHandlers;
    SceneHandlerMap<DialogSceneHandler> m_DialogSceneHandlers;
    SceneHandlerMap<NativeSceneHandler> m_NativeSceneHandlers;
};

}  // namespace Dorvi
