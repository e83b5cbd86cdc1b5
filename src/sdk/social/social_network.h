#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/json.h"
#include "sdk/service.h"

namespace Sdk {

/// The social network's SDK: app events, login, graph requests and shares.
class SocialNetwork : public Service<SocialNetwork> {
public:
    struct AccessToken {
        std::string userId;
        std::vector<std::string> permissions;
    };

    struct Result {
        bool ok() const { return error.empty(); }

        std::string error;
        /// Of a graph request: JSON, or the file of a picture.
        std::string body;
    };

    using Listener = Callback<void(const Result&)>;
    using Fields = Platform::Json::Object;

    enum class Access { Read, Publish };
    enum class Dialog { ShareLink, FeedShare, AppRequest };

    static std::unique_ptr<SocialNetwork> MakeDefault();

    virtual bool isInitialized() const = 0;
    /// `onEnd` runs whether or not it worked. It may be asked again meanwhile.
    virtual void Init(Action onEnd) = 0;
    virtual void ActivateApp() = 0;
    virtual void LogAppEvent(std::string_view name, float valueToSum, Fields params) = 0;

    /// Null unless somebody is logged in.
    virtual const AccessToken* accessToken() const = 0;
    virtual void LogIn(Access access, std::vector<std::string> permissions, Listener listener) = 0;
    virtual void LogOut() = 0;

    virtual void GraphGet(std::string path, Listener listener) = 0;
    virtual void GraphPost(std::string path, Fields form, Listener listener) = 0;

    virtual void ShowDialog(Dialog dialog, Fields fields, Listener listener) = 0;
};

}  // namespace Sdk
