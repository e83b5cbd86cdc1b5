#pragma once

#include <vector>

#include "services/closable_panel.h"

namespace Engine {
class InputField;
class Toggle;
}  // namespace Engine

namespace Dorvi {

class AdBannerView;
class AdMixViewView;

/// For developers: lists the registered ad adapters, and leads to the test of the ad views.
class AdTestPanel final : public ClosablePanel {
public:
    /// The `platformIndex` of the chosen adapter; -1 when there is none.
    int selectedAdapterIndex() const { return m_SelectedAdapterIndex; }

    void Bind(Fields& fields) override;

private:
    void OnUIInit() override;
    void InitAdapterToggles();

    Ref<Button> m_NativeBannerBtn;
    Ref<InputField> m_BannerInput;
    Ref<InputField> m_InterstitialInput;
    Ref<InputField> m_RewardVideoInput;
    /// Those beyond the number of adapters are hidden.
    std::vector<Ref<Toggle>> m_AdapterToggles;
    int m_SelectedAdapterIndex = -1;
};

/// For developers: shows the game's banner and its mixed view through the two view components.
class NativeBannerTestPanel final : public ClosablePanel {
public:
    void Bind(Fields& fields) override;

private:
    void OnUIInit() override;
    void OnClose() override { HideAds(); }
    void HideAds();

    Ref<AdBannerView> m_BannerView;
    Ref<AdMixViewView> m_MixView;
    Ref<Button> m_BannerBtn;
    Ref<Button> m_MixViewBtn;
    Ref<Button> m_HideBtn;
};

}  // namespace Dorvi
