#pragma once

#include "core/base/singleton.h"
#include "engine/base/ref.h"
#include "sdk/analytics/analytics.h"
#include "services/config/data_analysis_config.h"

namespace Dorvi {

/// Holds the publisher's SDK once it has been started.
class EmbedSDKMgr final : public TSingleton<EmbedSDKMgr> {
public:
    void Init(const EmbedSDKConfig& config) {
        m_Client = Sdk::Embed::S();
        m_Client->Init(config.isDebugMode);
    }

    /// Does nothing before `Init`.
    void SetUserAppId(std::string_view id) {
        if (m_Client) m_Client->SetUserAppId(id);
    }

private:
    Ref<Sdk::Embed> m_Client;
};

}  // namespace Dorvi
