#include "sdk/local/rewards/rewards_server.h"

#include <fmt/core.h>

#include "engine/assets/settings.h"
#include "platform/console.h"
#include "platform/device.h"
#include "platform/files/data_folder.h"
#include "platform/files/file.h"
#include "platform/json_record.h"
#include "sdk/local/local_services.h"

namespace Sdk {
namespace {

constexpr std::string_view kSettingsName = "RewardsService";

std::filesystem::path LedgerPath() {
    return Platform::DataFolder::path() / "rewards.json";
}

std::string TextOf(const RewardsLedger& ledger) {
    return Platform::ToJson(ledger).Dump(1);
}

/// Nothing when the file is damaged.
std::optional<RewardsLedger> LoadLedger() {
    const std::optional<std::string> text = Platform::ReadFile(LedgerPath());
    if (!text) return RewardsLedger();
    try {
        RewardsLedger ledger = Platform::FromJson<RewardsLedger>(Platform::Json::Parse(*text));
        ledger.MendStocks();
        return ledger;
    } catch (const Platform::JsonError& error) {
        Platform::Console::Warning(fmt::format("The rewards service's records are damaged ({}) and were kept as {}",
                                               error.what(), Platform::KeepAside(LedgerPath()).string()));
        return std::nullopt;
    }
}

}  // namespace

void RewardsOffer::MapJson(Platform::JsonFields& fields) {
    fields("countryCode", countryCode)("walletChannels", walletChannels);
    fields("strategies", strategies)("piggyBanks", piggyBanks);
    fields("installParams", installParams)("sect", sect)("chatGroups", chatGroups)("scenes", scenes);
}

RewardsServer& RewardsServer::S() {
    static RewardsServer& server = *new RewardsServer;
    return server;
}

RewardsLedger& RewardsServer::ledger() {
    if (m_Ledger) return *m_Ledger;
    m_Ledger = LoadLedger();
    m_Stored = m_Ledger ? TextOf(*m_Ledger) : "";
    if (!m_Ledger) {
        RewardsLedger& fresh = m_Ledger.emplace();
        fresh.currentUserId = OpenAccount(fresh).user.id;
    }
    return *m_Ledger;
}

std::string RewardsServer::DeviceId() const {
    return deviceId.empty() ? Platform::Device::uniqueId() : deviceId;
}

RewardsAccount& RewardsServer::OpenAccount(RewardsLedger& ledger) {
    RewardsAccount& account = ledger.accounts.emplace_back();
    account.user.id = fmt::format("local-{}", ledger.accounts.size());
    account.user.name = fmt::format("Player {}", ledger.accounts.size());
    account.user.deviceId = DeviceId();
    account.user.countryCode = offer().countryCode;
    account.user.walletList.emplace();
    return account;
}

const RewardsOffer& RewardsServer::offer() {
    if (!m_Offer) {
        RewardsOffer offer;
        Platform::JsonFields::Read(kSettingsName, Engine::Settings::Read(kSettingsName), offer);
        m_Offer = std::move(offer);
    }
    return *m_Offer;
}

std::optional<Refusal> RewardsServer::Transact(const std::function<void()>& work) {
    if (!LocalServices::S().rewardsOnline) return Refusal(RewardsFailure::Offline, "the service is offline");

    std::optional<RewardsLedger> before;
    std::optional<Refusal> refusal;
    try {
        before = ledger();
        work();
        Store();
    } catch (const Refusal& thrown) {
        refusal = thrown;
    } catch (const std::exception& exception) {
        refusal = Refusal(RewardsFailure::ServiceError, exception.what());
    }
    if (refusal) m_Ledger = std::move(before);
    return refusal;
}

void RewardsServer::Store() {
    std::string text = TextOf(*m_Ledger);
    if (text == m_Stored) return;
    Platform::ReplaceFile(LedgerPath(), text);
    m_Stored = std::move(text);
}

}  // namespace Sdk
