#pragma once

#include "ads/interfaces/ad_interface.h"

namespace Dorvi {

/// A slot that shows its best working native ad. The ad manager makes none: it is for an adapter that serves them.
class AdNativeInterface final : public AdInterface {
public:
    /// False when the slot is shown already.
    bool ShowAd(std::string_view rewardID) override;
    void HideAd() override;

private:
    void SelectAd2Show();

    AdHandler* m_CurrentHandler = nullptr;
    bool m_IsNativeShow = false;
};

}  // namespace Dorvi
