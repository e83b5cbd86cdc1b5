/*
 * Stands in for the start of the rewards service and for its user settings. The device,
 * application and user ids go straight to the shared RewardsServer, where the other rewards
 * classes meet the same state. Test mode and platform id stay in this object until Init journals
 * them.
 */
#include "platform/device.h"
#include "sdk/local/journal.h"
#include "sdk/local/rewards/rewards_server.h"
#include "sdk/rewards/rewards_base.h"

namespace Sdk {
namespace {

/// Writes its start and the app's events to the journal.
class LocalRewardsBase final : public RewardsBase {
public:
    // Read by Init alone, so a change after that leaves no trace.
    void SetTestMode(bool on) override { m_IsTestMode = on; }
    void SetPlatformId(std::string platformId) override { m_PlatformId = std::move(platformId); }
    std::string defaultDeviceId() const override { return Platform::Device::uniqueId(); }
    void SetDeviceId(std::string deviceId) override { RewardsServer::S().deviceId = std::move(deviceId); }

    void Init(std::string appId, Reply<bool> reply) override {
        Journal::Record(RewardsServer::kJournalName, "init",
                        {{"testMode", m_IsTestMode}, {"platformId", m_PlatformId}, {"appId", appId}});
        RewardsServer::S().appId = appId;
        // The start is journalled and the id stored before this check, so a refused start with an
        // empty id still shows in the journal.
        RewardsServer::S().Serve(reply, [appId](RewardsLedger&) {
            RefuseUnless(!appId.empty(), RewardsFailure::BadRequest, "no application id");
            return true;
        });
    }

    std::string userId() const override { return RewardsServer::S().ledger().currentUserId; }
    void SetUserId(std::string userId) override { RewardsServer::S().ledger().currentUserId = std::move(userId); }

    void ReportAppEvent(std::string_view eventName, std::string_view eventValue) override {
        // The event's own name becomes the name of the entry.
        Journal::Record(RewardsServer::kJournalName, eventName, {{"value", eventValue}});
    }

private:
    bool m_IsTestMode = false;
    std::string m_PlatformId;
};

}  // namespace

std::unique_ptr<RewardsBase> RewardsBase::MakeDefault() {
    return std::make_unique<LocalRewardsBase>();
}

}  // namespace Sdk
