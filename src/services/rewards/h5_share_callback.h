#pragma once

#include "core/base/run.h"
#include "sdk/rewards/rewards_pages.h"

namespace Dorvi {

/// Passes on what a page of the rewards service asks for.
class H5ShareCallback final : public Sdk::IH5ShareCallback {
public:
    using GenShareUrlAction = Run<const std::string&, const Sdk::ShareParams&>;
    using ShareContentAction = Run<const std::string&, const std::string&, const std::string&>;

    void RegisterGenShareUrlCallback(GenShareUrlAction callback) { m_GenShareUrlAction = std::move(callback); }
    void RegisterShareContentAction(ShareContentAction callback) { m_ShareContentAction = std::move(callback); }

    void GenShareUrl(const std::string& host, const Sdk::ShareParams& paramsMap) override {
        m_GenShareUrlAction(host, paramsMap);
    }
    void ShareContent(const std::string& title, const std::string& content, const std::string& bitmap) override {
        m_ShareContentAction(title, content, bitmap);
    }

private:
    GenShareUrlAction m_GenShareUrlAction;
    ShareContentAction m_ShareContentAction;
};

/// Takes the link that was made for a page. Unlike a `RichOXCallback`, it calls back at once, on the SDK's thread.
class ROXH5ShareCallback final : public Sdk::IReply<std::string> {
public:
    void OnSuccess(std::string t) override { callback(0, t); }
    void OnFailed(int code, std::string msg) override { callback(code, msg); }

    /// 0 and the link, or a failure's code and text.
    Run<int, const std::string&> callback;
};

}  // namespace Dorvi
