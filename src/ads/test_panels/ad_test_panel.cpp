/*
 * Two panels for trying out ads by hand. The first gives each registered adapter a toggle,
 * remembers the index of the one last switched on, and opens the second. The second drives a
 * banner view and a mixed view from its buttons, and hides both when it closes.
 */
#include "ads/test_panels/ad_test_panel.h"

#include "ads/ad_adapter.h"
#include "ads/ad_calls.h"
#include "ads/ads_mgr.h"
#include "ads/views/ad_banner_view.h"
#include "ads/views/ad_mix_view_view.h"
#include "engine/scene/fields.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/graphics/text.h"
#include "platform/type_name.h"
#include "ui/panels/ui_mgr.h"

namespace Dorvi {

void AdTestPanel::Bind(Fields& fields) {
    ClosablePanel::Bind(fields);
    fields("m_NativeBannerBtn", m_NativeBannerBtn)("m_AdapterToggles", m_AdapterToggles);
    fields("m_BannerInput", m_BannerInput)("m_InterstitialInput", m_InterstitialInput);
    fields("m_RewardVideoInput", m_RewardVideoInput);
}

void AdTestPanel::OnUIInit() {
    ClosablePanel::OnUIInit();
    m_NativeBannerBtn->onClick.Add(this, [] { UIMgr::S()->OpenPanel(SDKUI::NativeBannerTestPanel); });
    m_BannerInput->SetText("MainBanner");
    m_InterstitialInput->SetText("MainInternitial");
    m_RewardVideoInput->SetText("MainRewardVideo");
    InitAdapterToggles();
}

void AdTestPanel::InitAdapterToggles() {
    const std::vector<IAdAdapter*> adapters = AdsMgr::S()->adAdapters();
    for (int i = 0; i < std::ssize(m_AdapterToggles); ++i) {
        Toggle& toggle = *m_AdapterToggles[i];
        // With five toggles and three adapters, toggles 0 to 2 get names and 3 and 4 are hidden.
        // Adapters beyond the last toggle are not listed.
        toggle.node().SetActive(i < std::ssize(adapters));
        if (i >= std::ssize(adapters)) continue;
        const IAdAdapter& adapter = *adapters[i];
        // typeid on a reference to a polymorphic object gives the adapter's real class, not the
        // interface.
        toggle.node().GetComponentInChildren<Text>()->SetText(Platform::ShortTypeName(typeid(adapter)));
        toggle.onValueChanged.Add(this, [this, i](bool isOn) {
            // Switching off is ignored, so when the choice moves from one toggle to another the
            // order of the two events does not matter.
            if (isOn) m_SelectedAdapterIndex = i;
        });
        // Comes after the listener is added, so that the change it raises can select adapter 0.
        if (i == 0) toggle.SetIsOn(true);
    }
}

void NativeBannerTestPanel::Bind(Fields& fields) {
    ClosablePanel::Bind(fields);
    fields("m_BannerView", m_BannerView)("m_MixView", m_MixView);
    fields("m_BannerBtn", m_BannerBtn)("m_MixViewBtn", m_MixViewBtn)("m_HideBtn", m_HideBtn);
}

void NativeBannerTestPanel::OnUIInit() {
    ClosablePanel::OnUIInit();
    // The mixed view ignores ShowAd until it is bound, whereas the banner view binds itself from
    // the name it is given.
    m_MixView->BindAdInterface(kMixViewPlacement);
    m_BannerBtn->onClick.Add(this, [this] { m_BannerView->ShowAd(kBannerPlacement); });
    m_MixViewBtn->onClick.Add(this, [this] { m_MixView->ShowAd(0, 0, AdPosition::Center); });
    m_HideBtn->onClick.Add(this, &NativeBannerTestPanel::HideAds);
}

void NativeBannerTestPanel::HideAds() {
    m_BannerView->HideAd();
    m_MixView->HideAd();
}

}  // namespace Dorvi
