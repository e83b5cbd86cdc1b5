#pragma once

#include <string>
#include <string_view>

#include "core/base/run.h"

namespace Dorvi {

struct TDAdPlacement;

/// How a display ended: whether an ad was shown, whether it counts as rewarded and whether it was clicked, then the
/// request's reward id and the ad's line-item id, which may be empty.
using AdShowResultDelegate = Run<bool, bool, bool, const std::string&, const std::string&>;

/// One request for a full-screen ad: `AdDisplayer::Builder().SetPlacementID(id).Show(tag)`.
class AdDisplayerBuilder {
public:
    AdDisplayerBuilder& SetPlacementID(std::string_view id) { return Set(m_PlacementID, id); }
    AdDisplayerBuilder& SetRewardID(std::string_view id) { return Set(m_RewardID, id); }
    /// A forced request ignores no-ads mode.
    AdDisplayerBuilder& SetForceShow(bool force) { return Set(m_ForceShow, force); }
    /// It is called once, when the display's panel closes.
    AdDisplayerBuilder& SetOnAdShowResultCallback(const AdShowResultDelegate& callback) {
        return Set(m_OnAdShowResultCallback, callback);
    }

    /// Opens the display with a copy of this request. `tag` labels its analytics, and is the SDK's scene id.
    void Show(std::string_view tag = {});

    const std::string& placementID() const { return m_PlacementID; }
    const std::string& rewardID() const { return m_RewardID; }
    const std::string& adTag() const { return m_AdTag; }
    bool forceShow() const { return m_ForceShow; }
    const AdShowResultDelegate& onAdShowResultCallback() const { return m_OnAdShowResultCallback; }

    /// Null when the table has no such placement.
    const TDAdPlacement* placementData() const;
    static constexpr int GetAdInterfaceCount() { return 2; }
    /// Empty when there is none.
    std::string_view GetAdInterfaceName(int index) const;

    // Analytics, which a request without a tag does not send.
    void CustomAdTag(std::string_view state) const;
    void CustomAdTag_RequestClick() const;
    void CustomAdTag_Complex(std::string_view state) const;

private:
    AdDisplayerBuilder& Set(auto& field, const auto& value) {
        field = value;
        return *this;
    }

    std::string m_PlacementID;
    std::string m_RewardID;
    AdShowResultDelegate m_OnAdShowResultCallback;
    bool m_ForceShow = false;
    std::string m_AdTag;
};

}  // namespace Dorvi
