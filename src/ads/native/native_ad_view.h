#pragma once

#include "ads/native/native_ad_handler.h"
#include "ads/timer_slot.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Dorvi {

/// Lays out a native ad, with a spinner in its place until its texts have arrived.
class NativeAdView final : public Component {
public:
    /// Shows the ad manager's native handler of that name. `load` asks it for a new ad.
    void ShowAd(std::string_view name, bool load);
    /// The handler is an `Object`.
    void ShowAd(INativeAdHandler& handler, bool load);

    void Bind(Fields& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override { m_Timer.Cancel(); }
    void OnDestroy() override { BindHandler(nullptr); }

    void BindHandler(INativeAdHandler* handler);
    void Refresh(int tick);
    void ShowContent();

    Ref<Text> m_TitleLabel;
    Ref<Text> m_SocialContextLabel;
    Ref<Text> m_CallToActionLabel;
    Ref<Image> m_CoverImage;
    Ref<Image> m_IconImage;
    Ref<Node> m_Root;
    Ref<Button> m_ActionButton;
    Ref<Node> m_LoadingAnim;
    /// The seconds between two ads, while the view is enabled and shows by itself.
    float m_RefreshTime = 30;
    bool m_AutoShowOnEnable = true;

    TimerSlot m_Timer;
    Ref<INativeAdHandler> m_Handler;
};

}  // namespace Dorvi
