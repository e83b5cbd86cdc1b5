#include "services/rewards/rich_ox_mgr.h"

#include "core/device/device_id.h"
#include "core/events/event_system.h"
#include "platform/console.h"
#include "platform/type_name.h"
#include "resources/language/language_table.h"
#include "sdk/rewards/rewards_users.h"
#include "services/analytics/data_analysis_mgr.h"
#include "services/config/sdk_config.h"
#include "services/rewards/rich_ox_save_data.h"
#include "ui/panels/built_in/float_message.h"

// The start, the user, and the chain of requests that follows a login.
namespace Dorvi {
namespace {

namespace Console = Platform::Console;
using Sdk::RewardsBase;
using Sdk::RewardsUser;
using Sdk::RewardsUserManager;
using Sdk::UserInfo;

const RichOXConfig& Config() {
    return SDKConfig::S()->richOXConfig;
}

/// The service's answer for a user that it does not know.
constexpr int kUnknownUserCode = 2001;

void LogSdkEvent(const std::string& name, const std::string& value, const Sdk::RewardsParams& mapValue) {
    Console::Info("onEvent name: " + name);
    Console::Info("onEvent value: " + value);
    for (const auto& [key, entry] : mapValue) Console::Info(fmt::format("onEvent mapValue: {}: {}", key, entry));
}

void IdentifyDevice() {
    const std::string deviceId = Config().customDeviceID ? DeviceID::Get() : RewardsBase::S()->defaultDeviceId();
    if (deviceId.empty()) return Console::Error("ox_deviceId is null");
    RewardsBase::S()->SetDeviceId(deviceId);
    Console::Info("ox_deviceId: " + deviceId);
}

}  // namespace

RichOXMgr::RichOXMgr() = default;
RichOXMgr::~RichOXMgr() = default;

void RichOXMgr::Init() {
    if (!Config().isEnable || m_Inited) return;
    if (Config().debug) RewardsBase::S()->SetTestMode(true);
    m_DataHandler = std::make_unique<RichOXSaveDataHandler>();
    RewardsBase::S()->onEvent.Add(this, LogSdkEvent);
    if (!Config().platformId.empty()) RewardsBase::S()->SetPlatformId(Config().platformId);
    IdentifyDevice();
    InitWithCallback(SDKConfig::S()->adsConfig.taurusXAdAdsConfig.appIDAndroid);
    m_Inited = true;

    Console::Info(fmt::format("ox_init:{}", savedUserId()));
    if (!savedUserId().empty()) FetchUserInfo();
}

void RichOXMgr::InitWithCallback(std::string appId) {
    const auto logAnswer = [this](const OXRespond<bool>& respond) {
        Log::i("user_{0}, state ==>{1}", userInfo().id, Platform::DottedTypeName(typeid(respond)));
    };
    RewardsBase::S()->Init(std::move(appId), OXRequest<bool>("init", {this, logAnswer}));
}

const UserInfo& RichOXMgr::userInfo() {
    static const UserInfo kNobody;
    if (m_UserInfo) return *m_UserInfo;
    CheckRoxState();
    return kNobody;
}

std::string_view RichOXMgr::savedUserId() const {
    return m_DataHandler ? m_DataHandler->data()->userId : std::string_view();
}

void RichOXMgr::SetUserId(const std::string& userId) {
    if (userId.empty()) return;
    RewardsBase::S()->SetUserId(userId);
    if (m_Inited && savedUserId().empty()) FetchUserInfo();
}

void RichOXMgr::ReportAppEvent(std::string_view eventName, std::string_view eventValue) {
    RewardsBase::S()->ReportAppEvent(eventName, eventValue);
}

void RichOXMgr::GetUserInfo(OXHandler<UserInfo> callback) {
    RewardsUserManager::S()->GetUserInfo(OXRequest<UserInfo>("GetUserInfo", callback));
}

void RichOXMgr::RegisterVisitor(std::string_view /*source*/, OXHandler<UserInfo> callback) {
    RewardsUserManager::S()->RegisterVisitor(OXRequest<UserInfo>("RegisterVisitor", LoginHandler("visitor"), callback));
}

void RichOXMgr::RegisterWithWechat(std::string wxAppId, std::string wxCode, std::string_view /*source*/,
                                   OXHandler<UserInfo> callback) {
    RewardsUserManager::S()->RegisterWithWechat(
        std::move(wxAppId), std::move(wxCode),
        OXRequest<UserInfo>("RegisterWithWechat", LoginHandler("wechat"), callback));
}

void RichOXMgr::StartBindAccount(std::string type, std::string appid, std::string token, OXHandler<UserInfo> callback) {
    const auto store = IfSuccess([this](const UserInfo& info) {
        RefreshUserInfo(info);
        ReportLogin("wehcat");  // The analytics know it by this spelling.
    });
    RewardsUserManager::S()->StartBindAccount(std::move(type), std::move(appid), std::move(token),
                                              OXRequest<UserInfo>("StartBindAccount", {this, store}, callback));
}

void RichOXMgr::BindWallet(std::string type, std::string walletInfo, OXHandler<bool> callback) {
    const auto report = [](const OXRespond<bool>& respond) {
        DataAnalysisMgr::S()->VendriEvt_SignUp("BindWallet", respond.success ? 1 : 0, "");
    };
    RewardsUserManager::S()->BindWallet(std::move(type), std::move(walletInfo),
                                        OXRequest<bool>("BindWallet", report, callback));
}

void RichOXMgr::GetSpecificUsersInfo(std::vector<std::string> userList,
                                     OXHandler<std::vector<Sdk::PublicUserInfo>> callback) {
    RewardsUser::S()->GetSpecificUsersInfo(
        std::move(userList), OXRequest<std::vector<Sdk::PublicUserInfo>>("GetSpecificUsersInfo", callback));
}

void RichOXMgr::GetUserRanking(int count, int accountType, std::string rankingType,
                               OXHandler<std::vector<UserInfo>> callback) {
    RewardsUser::S()->GetUserRanking(count, accountType, std::move(rankingType),
                                     OXRequest<std::vector<UserInfo>>("GetUserRanking", callback));
}

void RichOXMgr::GetUserToken(OXHandler<std::string> callback) {
    RewardsUser::S()->GetUserToken(OXRequest<std::string>("GetUserToken", callback));
}

void RichOXMgr::Logout(OXHandler<bool> callback) {
    const Sdk::Reply<bool> reply = OXRequest<bool>("Logout", callback);
    RewardsUser::S()->Logout(reply);
    RewardsUserManager::S()->Logout(reply);
}

void RichOXMgr::CheckRoxState() {
    if (!m_Inited || savedUserId().empty()) return;
    if (!m_UserInfo) {
        FetchUserInfo();
    } else if (!m_NormalStrategy) {
        FetchStrategy();
    }
}

void RichOXMgr::FetchUserInfo() {
    // An unknown user is registered again, so its failure is no error.
    auto request = std::make_shared<RichOXCallback<UserInfo>>("GetUserInfo");
    request->recoveredCode = kUnknownUserCode;
    request->callback.Add({this, &RichOXMgr::OnUserInfoFetched});
    RewardsUserManager::S()->GetUserInfo(request);
}

void RichOXMgr::OnUserInfoFetched(const OXRespond<UserInfo>& respond) {
    // The service has lost the saved user: its records went, or no longer list them. Asking again would never
    // find them, so the player goes on as a new visitor, as the service does itself when its records are damaged.
    if (!respond.success && respond.code == kUnknownUserCode) {
        Console::Warning(fmt::format("The rewards service does not know the saved user {}, so a visitor is registered",
                                     savedUserId()));
        return RegisterVisitor("test", {});
    }
    if (!respond.success) return FloatMessage::S()->ShowMsg(TDLanguageTable::Get("Wallet_NoUser"));
    RefreshUserInfo(respond.result);
    InitModule();
}

void RichOXMgr::RefreshUserInfo(const UserInfo& info) {
    Console::Info("ox_refresh_userInfo");
    m_UserInfo = info;
    if (m_Inited) m_DataHandler->data()->SetUserId(info.id);
    if (Config().debug) Console::Info("ox_userInfo:" + Platform::ToJson(info).Dump());
    EventSystem::S()->Send(OXEventID::OnUserInfoRefresh);
}

OXHandler<UserInfo> RichOXMgr::LoginHandler(std::string_view type) {
    return {this, IfSuccess([this, type](const UserInfo& info) {
                RefreshUserInfo(info);
                InitModule();
                ReportLogin(type);
            })};
}

void RichOXMgr::ReportLogin(std::string_view type) const {
    DataAnalysisMgr::S()->VendriEvt_UserLogin(m_UserInfo->id, type, CommonResultType::Success, "");
}

void RichOXMgr::InitModule() {
    FetchStrategy();
    InitROXH5();
    InitROXShare();
    InitROXSect();
    InitROXChat();
}

void RichOXMgr::FetchAppNormalStrategy(int strategyId, OXHandler<Sdk::StrategyConfig> callback) {
    m_RoxNormalStrategy = &Sdk::RewardsStrategies::S()->Get(strategyId);
    m_RoxNormalStrategy->GetConfig(OXRequest<Sdk::StrategyConfig>("FetchAppNormalStrategy", callback));
}

void RichOXMgr::FetchStrategy() {
    FetchAppNormalStrategy(Config().strategyId, {this, &RichOXMgr::OnNormalStrategyFetched});
}

void RichOXMgr::OnNormalStrategyFetched(const OXRespond<Sdk::StrategyConfig>& respond) {
    Console::Info("ox_strategy_fetch: " + Value(respond.success).ToString());
    if (!respond.success) return;
    m_NormalStrategy = respond.result;
    EventSystem::S()->Send(OXEventID::OnNormalStrategyFetched);
    FetchAssetInfo();
    QueryPiggyBankList();
}

void RichOXMgr::QueryAssetInfo(OXHandler<Sdk::AssetInfo> callback) {
    if (!m_RoxNormalStrategy) return;
    m_RoxNormalStrategy->QueryAssetInfo(OXRequest<Sdk::AssetInfo>("QueryAssetInfo", callback));
}

void RichOXMgr::FetchAssetInfo() {
    QueryAssetInfo({this, &RichOXMgr::OnNormalAssetInfoFetched});
}

void RichOXMgr::OnNormalAssetInfoFetched(const OXRespond<Sdk::AssetInfo>& respond) {
    Console::Info("ox_assetInfo_fetch: " + Value(respond.success).ToString());
    if (!respond.success) return;
    m_NormalAssetsInfo = respond.result;
    if (!std::exchange(m_Ready, true)) EventSystem::S()->Send(OXEventID::OnRichOXReady);
    EventSystem::S()->Send(OXEventID::OnUserAssetInfoUpdate);
    if (Config().debug) Console::Info("ox_assetInfo:" + Platform::ToJson(respond.result).Dump());
}

}  // namespace Dorvi
