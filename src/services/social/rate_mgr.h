#pragma once

#include <memory>
#include <string>

#include "core/base/mono_singleton.h"
#include "services/social/rate_handler.h"

namespace Dorvi {

/// Asks the player for a review, through the device's rate handler.
class RateMgr final : public TMonoSingleton<RateMgr> {
public:
    static std::string iOS_App_ID();
    static std::string Android_App_ID();

    void SetHandler(std::unique_ptr<Plugin::RateHandler> handler) { m_Handler = std::move(handler); }

    void RequestReview() { m_Handler->RequestReview(); }
    /// Asks on every `frequency`th call of the run: always for -1, never for 0. True when it asked.
    bool RequestReviewCount(int frequency);
    void OpenRatingPage() { m_Handler->OpenRatingPage(); }
    bool IsInSandbox() const { return m_Handler->IsInSandbox(); }

private:
    std::unique_ptr<Plugin::RateHandler> m_Handler = std::make_unique<Plugin::RateHandler_Android>();
    int m_RateCount = 0;
};

}  // namespace Dorvi
