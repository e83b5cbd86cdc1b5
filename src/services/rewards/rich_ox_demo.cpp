#include "services/rewards/rich_ox_demo.h"

#include <fmt/core.h>

#include "engine/scene/fields.h"
#include "platform/console.h"
#include "platform/json_record.h"
#include "platform/text/numbers.h"
#include "services/config/sdk_config.h"
#include "services/rewards/rich_ox_mgr.h"

namespace Dorvi {
namespace {

namespace Console = Platform::Console;

constexpr int kPiggyBankId = 1030;
constexpr std::array kButtonNames = {"button",   "button1",  "button2",  "button3",  "button4",  "button5",
                                     "button6",  "button7",  "button8",  "button9",  "button10", "button11",
                                     "button12", "button13", "button14", "button15", "button16"};

RichOXMgr& Ox() {
    return *RichOXMgr::S();
}

std::string TextOf(bool flag) {
    return Value(flag).ToString();
}

std::string TextOf(const auto& record) {
    return Platform::ToJson(record).Dump();
}

/// A handler that logs the result of a success.
auto Print(const char* prefix) {
    return IfSuccess([prefix](const auto& result) { Console::Info(prefix + TextOf(result)); });
}

double NumberIn(const InputField& field) {
    return Platform::ParseDouble(field.text()).value_or(0);
}

void PrintUser(const Sdk::UserInfo& user) {
    Console::Info(fmt::format("ox_user_info:{}/{}/{}/{}/{}", user.name, user.deviceId, TextOf(user.isNew), user.avatar,
                              user.wechatInfo ? user.wechatInfo->appId : ""));
}

void PrintInstallParams(const OXRespond<Sdk::ShareParams>& respond) {
    Console::Info(TextOf(respond.success));
    RichOXMgr::LogShareParams("ox_mob_param:", respond.result);
}

void PrintLink(const OXRespond<std::string>& respond) {
    Console::Info("ox_gen_url:" + respond.result);
}

void PrintPiggyBanks(const OXRespond<std::vector<Sdk::PiggyBank>>& respond) {
    Console::Info("ox_piggy_query:" + TextOf(respond.success));
    for (const Sdk::PiggyBank& bank : respond.result) Console::Info("ox_piggy_query:" + TextOf(bank));
}

void PrintPiggyDraw(const OXRespond<bool>& respond) {
    Console::Info("ox_piggy_withdraw:" + TextOf(respond.success));
}

}  // namespace

void RichOXDemo::Bind(Fields& fields) {
    fields("demoBtn", m_DemoBtn)("demoGroup", m_DemoGroup);
    fields("taskIDInputField", m_TaskIDInputField)("realNameInputField", m_RealNameInputField);
    fields("cardInputField", m_CardInputField)("phoneInputField", m_PhoneInputField);
    for (size_t i = 0; i < kButtonCount; ++i) fields(kButtonNames[i], m_Buttons[i]);
}

void RichOXDemo::OnCreate() {
    SetOpen(false);
    m_DemoBtn->onClick.Add(this, [this] { SetOpen(!m_Open); });
    const auto requests = Requests();
    for (size_t i = 0; i < kButtonCount; ++i) m_Buttons[i]->onClick.Add(this, [send = requests[i]] { send(); });
}

void RichOXDemo::SetOpen(bool open) {
    m_Open = open;
    m_DemoGroup->SetAlpha(open ? 1.f : 0.f);
    m_DemoGroup->SetInteractable(open);
    m_DemoGroup->SetBlocksRaycasts(open);
}

std::array<Action, RichOXDemo::kButtonCount> RichOXDemo::Requests() {
    const auto id = [this] { return m_TaskIDInputField->text(); };
    return {
        [] { Ox().GetUserInfo(IfSuccess(PrintUser)); },
        [] {
            Ox().FetchAppNormalStrategy(SDKConfig::S()->richOXConfig.strategyId, Print("ox_fetch_normal_strategy:"));
        },
        [id, this] { Ox().DoVariableMission(id(), NumberIn(*m_PhoneInputField), Print("ox_do_variable_mission:")); },
        [id] { Ox().DoMission(id(), Print("ox_do_mission:")); },
        [] { Ox().QueryAssetInfo(Print("ox_query_asset:")); },
        [id] { Ox().ExtremeWithdraw(id(), Print("ox_extremeWithdraw:")); },
        [id, this] {
            Ox().Withdraw(id(), m_RealNameInputField->text(), m_CardInputField->text(), m_PhoneInputField->text(),
                          Print("ox_withdraw:"));
        },
        [id, this] { Ox().VariableTransform(id(), NumberIn(*m_RealNameInputField), Print("ox_variable_transform:")); },
        [id] { Ox().Transform(id(), Print("ox_transform:")); },
        [id] { Ox().QueryMissionRecord(id(), Print("ox_mission_record:")); },
        [] { Ox().GetSectInfo({}); },
        [] { Ox().GetSectSettings({}); },
        [] { Ox().QueryAllMissionRecord(Print("ox_all_mission_record:")); },
        [] { Ox().GetInstallParams(PrintInstallParams); },
        [] {
            Ox().GenShareUrl("test", {{"uid", Ox().savedUserId()}}, PrintLink);
        },
        [] { Ox().QueryPiggyBankList(PrintPiggyBanks); },
        [] { Ox().PiggyBankWithdraw(kPiggyBankId, PrintPiggyDraw); },
    };
}

}  // namespace Dorvi
