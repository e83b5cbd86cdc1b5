#pragma once

#include "sdk/rewards/rewards_share.h"

namespace Sdk {

/// What a page of the rewards service may ask of the application.
class IH5ShareCallback {
public:
    virtual ~IH5ShareCallback() = default;

    /// To be answered through `RewardsPages::OnGenShareUrlResult`.
    virtual void GenShareUrl(const std::string& host, const ShareParams& paramsMap) = 0;
    virtual void ShareContent(const std::string& title, const std::string& content, const std::string& bitmap) = 0;
};

/// The manager of the rewards service's own web pages.
class RewardsPages : public Service<RewardsPages> {
public:
    static std::unique_ptr<RewardsPages> MakeDefault();

    virtual void Init() = 0;
    virtual void OnGenShareUrlResult(const std::string& link, int status, const std::string& text) = 0;

    void RegisterShareCallback(std::shared_ptr<IH5ShareCallback> callback) { m_ShareCallback = std::move(callback); }
    /// Null until one is registered.
    IH5ShareCallback* shareCallback() const { return m_ShareCallback.get(); }

private:
    std::shared_ptr<IH5ShareCallback> m_ShareCallback;
};

}  // namespace Sdk
