/*
 * Forwards the referral group's requests to the sect module and keeps a copy of the settings and
 * the group info for the synchronous reads. Handlers on the answers update that copy, and a change
 * of the info or of the leader's total raises `OnROXSectInfoRefresh`. Starting the module also
 * binds the player to the inviter named in the install parameters, at once or when the share
 * module announces them. Until the group info has come, the reads give blank records and updates
 * to parts of it are dropped.
 */
#include "core/events/event_system.h"
#include "platform/console.h"
#include "services/config/sdk_config.h"
#include "services/rewards/rich_ox_mgr.h"

// The referral group.
namespace Dorvi {
namespace {

namespace Console = Platform::Console;
using Sdk::ApprenticeList;
using Sdk::Contribution;
using Sdk::RedPacketRecords;
using Sdk::RewardsSect;

/// What the reads give until the service has answered.
template <class T>
const T& Blank() {
    // One static record for each type, so that the reads can return a reference; a local one would
    // dangle.
    static const T kBlank;
    return kBlank;
}

}  // namespace

void RichOXMgr::InitROXSect() {
    if (!SDKConfig::S()->richOXConfig.roxSectConfig.enable) return;
    // The share module stores the parameters before it sends `OnROXShareRestoreParam`. Once they
    // are here, a listener registered now could miss the event, so the binding is tried directly.
    if (m_RestoreParam) {
        TryToBindMaster();
    } else {
        EventSystem::S()->Register(OXEventID::OnROXShareRestoreParam, {this, &RichOXMgr::OnShareRestoreParam});
    }
    // `GetSectSettings` only forwards, so the answer is stored here; a call from elsewhere leaves
    // `m_SectSetting` as it is. `GetSectInfo` stores its own answer, which is why its handler
    // below only logs.
    GetSectSettings({this, IfSuccess([this](const Sdk::SectSettings& settings) {
                         m_SectSetting = settings;
                         Console::Info("ox_sect_setting_fetched");
                     })});
    GetSectInfo(IfSuccess([](const Sdk::SectInfo&) { Console::Info("ox_sect_info_fetched"); }));
}

void RichOXMgr::TryToBindMaster() {
    const Platform::Json* uid = GetRestoreParamValue("uid");
    // A missing `uid`, a value that is no string, such as the number 42, and an empty string all
    // mean that there is no inviter, and nothing is sent.
    if (!uid || !uid->isString() || uid->AsString().empty()) return;
    // The handler keeps its own copy of the id, since `uid` points into `m_RestoreParam` and the
    // answer comes later.
    BindInviter(uid->AsString(), {this, IfSuccess([this, masterId = uid->AsString()](bool) {
                                      ReportBindEvent();
                                      Console::Info("ox_sect bind master success:id " + masterId);
                                  })});
}

const Sdk::ChiefInfo& RichOXMgr::chiefInfo() const {
    return m_SectInfo ? m_SectInfo->chief : Blank<Sdk::ChiefInfo>();
}

// The level must be a key of the stored map. If the info brought levels 1 and 2, asking for 3 logs
// an error and gives a blank list; before the info has come the list is blank too, but nothing is
// logged.
const ApprenticeList& RichOXMgr::GetSectApprenticeList(int level) const {
    if (m_SectInfo) {
        if (m_SectInfo->apprenticeLists.contains(level)) return m_SectInfo->apprenticeLists.at(level);
        Console::Error("ox_sect_apprentice level out of range");
    }
    return Blank<ApprenticeList>();
}

void RichOXMgr::RefreshSectInfoReward(int contribution) {
    // With no record there is nothing to patch, and no event goes out, so listeners aren't sent to
    // read a blank one.
    if (!m_SectInfo) return;
    m_SectInfo->chief.currentReward = contribution;
    EventSystem::S()->Send(OXEventID::OnROXSectInfoRefresh);
}

void RichOXMgr::GetSectSettings(OXHandler<Sdk::SectSettings> callback) {
    RewardsSect::S()->GetSettings(OXRequest<Sdk::SectSettings>("GetSettings", callback));
}

void RichOXMgr::GetSectInfo(OXHandler<Sdk::SectInfo> callback) {
    // Replaces the whole record, so lists and totals patched in since the last answer give way to
    // those of the service.
    const auto store = IfSuccess([this](const Sdk::SectInfo& info) {
        m_SectInfo = info;
        EventSystem::S()->Send(OXEventID::OnROXSectInfoRefresh);
    });
    RewardsSect::S()->GetSectInfo(OXRequest<Sdk::SectInfo>("GetSectInfo", {this, store}, callback));
}

void RichOXMgr::BindInviter(std::string inviterUid, OXHandler<bool> callback) {
    RewardsSect::S()->BindInviter(std::move(inviterUid), OXRequest<bool>("BindInviter", callback));
}

void RichOXMgr::GetUserSectStatus(OXHandler<int> callback) {
    RewardsSect::S()->GetUserSectStatus(OXRequest<int>("GetUserSectStatus", callback));
}

void RichOXMgr::GetApprenticeList(int level, OXHandler<ApprenticeList> callback) {
    const auto store = IfSuccess([this, level](const ApprenticeList& list) {
        // Only a level that the info brought is renewed; without the check, `[]` would add a new
        // level to the map.
        if (m_SectInfo && m_SectInfo->apprenticeLists.contains(level)) m_SectInfo->apprenticeLists[level] = list;
    });
    RewardsSect::S()->GetApprenticeList(level, std::nullopt,
                                        OXRequest<ApprenticeList>("GetApprenticeListAll", {this, store}, callback));
}

void RichOXMgr::GetApprenticeList(int level, int pageSize, int currentPage, OXHandler<ApprenticeList> callback) {
    // A page goes to the caller alone. Stored, a page of 20 out of 50 apprentices would take the
    // place of the level's full list.
    RewardsSect::S()->GetApprenticeList(level, Sdk::SectPage{pageSize, currentPage},
                                        OXRequest<ApprenticeList>("GetApprenticeListPage", callback));
}

void RichOXMgr::GetApprenticeInfo(std::string apprenticeId, OXHandler<Sdk::ApprenticeInfo> callback) {
    RewardsSect::S()->GetApprenticeInfo(std::move(apprenticeId),
                                        OXRequest<Sdk::ApprenticeInfo>("GetApprenticeInfo", callback));
}

void RichOXMgr::GenContribution(int action, OXHandler<Contribution> callback) {
    RewardsSect::S()->GenContribution(action, OXRequest<Contribution>("GenContribution", callback));
}

// Serves both contribution queries: even the answer about one student carries the leader's total.
// A `totalContribution` of 120 becomes `currentReward` 120 and raises the refresh event.
OXHandler<Contribution> RichOXMgr::RewardKeeper() {
    return {this, IfSuccess([this](const Contribution& answer) { RefreshSectInfoReward(answer.totalContribution); })};
}

void RichOXMgr::GetContribution(std::string studentUid, OXHandler<Contribution> callback) {
    RewardsSect::S()->GetContribution(std::move(studentUid),
                                      OXRequest<Contribution>("GetContribution", RewardKeeper(), callback));
}

void RichOXMgr::GetAllContribution(OXHandler<Contribution> callback) {
    RewardsSect::S()->GetContribution(std::nullopt,
                                      OXRequest<Contribution>("GetAllContribution", RewardKeeper(), callback));
}

void RichOXMgr::GetInviteAward(int count, OXHandler<Sdk::InviteAwardInfo> callback) {
    const auto announce = IfSuccess([this](const Sdk::InviteAwardInfo& award) {
        if (award.awardType == Sdk::InviteAwardType::Asset) EventSystem::S()->Send(OXEventID::OnUserAssetInfoUpdate);
        // A contribution award brings the new total, so it is patched in without another request.
        // An award of another type passes both tests by, and only the caller hears of it.
        if (award.awardType == Sdk::InviteAwardType::Contribution) RefreshSectInfoReward(award.totalContribution);
    });
    RewardsSect::S()->GetInviteAward(count,
                                     OXRequest<Sdk::InviteAwardInfo>("GetInviteAward", {this, announce}, callback));
}

void RichOXMgr::GetInviteAwardList(OXHandler<std::vector<Sdk::InviteAward>> callback) {
    RewardsSect::S()->GetInviteAwardList(OXRequest<std::vector<Sdk::InviteAward>>("GetInviteAwardList", callback));
}

void RichOXMgr::GetContributionRecordByDay(int year, int month, OXHandler<Sdk::ContributionByDay> callback) {
    RewardsSect::S()->GetContributionRecordByDay(
        year, month, OXRequest<Sdk::ContributionByDay>("GetContributionRecordByDay", callback));
}

void RichOXMgr::GetSectRedPacketRecord(OXHandler<RedPacketRecords> callback) {
    RewardsSect::S()->GetRedPacketRecord(std::nullopt, OXRequest<RedPacketRecords>("GetRedPacketRecord", callback));
}

void RichOXMgr::GetSectRedPacketRecord(int pageSize, int currentPage, OXHandler<RedPacketRecords> callback) {
    RewardsSect::S()->GetRedPacketRecord(Sdk::SectPage{pageSize, currentPage},
                                         OXRequest<RedPacketRecords>("GetRedPacketRecordPage", callback));
}

void RichOXMgr::SectTransform(OXHandler<Sdk::SectTransformInfo> callback) {
    // The total left after the exchange is taken from the answer, not worked out here.
    const auto store =
        IfSuccess([this](const Sdk::SectTransformInfo& info) { RefreshSectInfoReward(info.currentContribution); });
    RewardsSect::S()->Transform(OXRequest<Sdk::SectTransformInfo>("Transform", {this, store}, callback));
}

}  // namespace Dorvi
