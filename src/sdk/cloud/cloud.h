#pragma once

// The remote-config and push-messaging service.

#include <map>
#include <string>
#include <string_view>

#include "sdk/service.h"

namespace Sdk {

/// What the service's modules stand on. None of them may be used before it is found available.
class Cloud : public Service<Cloud> {
public:
    enum class DependencyStatus { Available, UnavailableDisabled, UnavailableUpdateRequired, UnavailableOther };

    static std::unique_ptr<Cloud> MakeDefault();

    virtual void CheckAndFixDependencies(Callback<void(DependencyStatus)> onChecked) = 0;
};

/// Values by key, as texts.
class CloudConfig : public Service<CloudConfig> {
public:
    enum class FetchStatus { Success, Failure, Pending };
    using Values = std::map<std::string, std::string, std::less<>>;

    static std::unique_ptr<CloudConfig> MakeDefault();

    /// Asks the server, unless the last answer is younger than `cacheSeconds`.
    virtual void Fetch(int cacheSeconds, Callback<void(FetchStatus)> onFetched) = 0;
    /// Only this makes what was fetched visible.
    virtual void ActivateFetched() = 0;
    virtual void SetDefaults(Values defaults) = 0;
    /// The server's value, else the default, else an empty text.
    virtual std::string GetValue(std::string_view key) const = 0;
};

class CloudMessaging : public Service<CloudMessaging> {
public:
    struct Message {
        std::string from;
        bool hasNotification = false;
    };

    static std::unique_ptr<CloudMessaging> MakeDefault();

    virtual void SetTokenRegistrationOnInit(bool enabled) = 0;
    virtual void SetMessageListener(Callback<void(const Message&)> listener) = 0;
    virtual void Subscribe(std::string_view topic, Action onDone) = 0;
    virtual void Unsubscribe(std::string_view topic, Action onDone) = 0;
};

}  // namespace Sdk
