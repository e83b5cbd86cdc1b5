#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/base/event.h"
#include "sdk/rewards/reply.h"
#include "sdk/service.h"

namespace Sdk {

using RewardsParams = std::map<std::string, std::string>;

/// The base module of the rewards service's SDK. The setters belong before `Init`.
class RewardsBase : public Service<RewardsBase> {
public:
    static std::unique_ptr<RewardsBase> MakeDefault();

    virtual void SetTestMode(bool on) = 0;
    virtual void SetPlatformId(std::string platformId) = 0;
    virtual std::string defaultDeviceId() const = 0;
    virtual void SetDeviceId(std::string deviceId) = 0;
    virtual void Init(std::string appId, Reply<bool> reply) = 0;

    /// The user whom every request is about; empty for none. A login sets it, and it lasts from run to run.
    virtual std::string userId() const = 0;
    virtual void SetUserId(std::string userId) = 0;

    virtual void ReportAppEvent(std::string_view eventName, std::string_view eventValue) = 0;

    /// What the service tells of its own accord: a name, a value and further values by key.
    Engine::Event<const std::string&, const std::string&, const RewardsParams&> onEvent;
};

}  // namespace Sdk
