/*
 * Binds to one handler at a time and redraws from its state whenever a part of the ad arrives.
 * Enabling the view, or the repeating timer, asks the bound handler for a new ad; ShowAd can also
 * change the handler. All paths end in ShowContent, which reads everything afresh from the handler
 * and keeps no copy of the ad.
 */
#include "ads/native/native_ad_view.h"

#include "ads/ads_mgr.h"
#include "ads/display/ad_spinner.h"
#include "core/base/log.h"
#include "engine/scene/fields.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"

namespace Dorvi {
namespace {

void ShowPicture(Image& image, const std::shared_ptr<Sprite>& sprite) {
    image.SetSprite(sprite);
    image.SetEnabled(sprite != nullptr);
}

}  // namespace

void NativeAdView::Bind(Fields& fields) {
    fields("m_TitleLabel", m_TitleLabel)("m_SocialContextLabel", m_SocialContextLabel);
    fields("m_CallToActionLabel", m_CallToActionLabel)("m_CoverImage", m_CoverImage)("m_IconImage", m_IconImage);
    fields("m_Root", m_Root)("m_ActionButton", m_ActionButton)("m_LoadingAnim", m_LoadingAnim);
    fields("m_RefreshTime", m_RefreshTime)("m_AutoShowOnEnable", m_AutoShowOnEnable);
}

void NativeAdView::OnEnable() {
    ShowContent();
    if (!m_AutoShowOnEnable) return;
    Refresh(0);
    // A period of zero or less leaves just the one refresh above. OnDisable cancels the timer.
    if (m_RefreshTime > 0) m_Timer.StartReal({this, &NativeAdView::Refresh}, m_RefreshTime, TimerSlot::kForever);
}

void NativeAdView::ShowAd(std::string_view name, bool load) {
    if (INativeAdHandler* handler = AdsMgr::S()->GetNativeAdHandler(name)) return ShowAd(*handler, load);
    Log::w("Not Find AdHandler:{0}", name);
    BindHandler(nullptr);
    ShowContent();
}

void NativeAdView::ShowAd(INativeAdHandler& handler, bool load) {
    // Bound before the load, so that parts which arrive during LoadAd already reach this view.
    BindHandler(&handler);
    if (load) handler.LoadAd();
    ShowContent();
    handler.RegisterForImpression(*m_Root, *m_ActionButton);
}

void NativeAdView::Refresh(int /*tick*/) {
    if (m_Handler) ShowAd(*m_Handler, true);
}

void NativeAdView::BindHandler(INativeAdHandler* handler) {
    if (m_Handler == handler) return;
    // Removal works with a newly built Action, so it relies on the same object and method
    // comparing equal to what was bound.
    const Action show{this, &NativeAdView::ShowContent};
    if (INativeAdHandler* previous = std::exchange(m_Handler, nullptr)) previous->UnBind({show, show, show});
    if (!handler) return;
    // The cast to a reference throws std::bad_cast for a handler that is not an Object.
    m_Handler = {handler, dynamic_cast<Object&>(*handler)};
    handler->Bind({show, show, show});
}

void NativeAdView::ShowContent() {
    const AdState state = m_Handler ? m_Handler->adState() : AdState::NONE;
    m_Root->SetActive(state == AdState::Loaded);
    m_LoadingAnim->SetActive(state == AdState::Loading);
    // The old spin is ended on each call, so that repeated calls while loading do not stack
    // animations.
    Tweens::Kill(*m_LoadingAnim);
    if (state == AdState::Loading) StartAdSpinner(*m_LoadingAnim);
    // Past this point m_Handler is set, because without one the state is NONE.
    if (state != AdState::Loaded) return;

    m_TitleLabel->SetText(m_Handler->adTitle());
    m_SocialContextLabel->SetText(m_Handler->socialContext());
    m_CallToActionLabel->SetText(m_Handler->callToAction());
    ShowPicture(*m_IconImage, m_Handler->iconSprite());
    ShowPicture(*m_CoverImage, m_Handler->coverImage());
}

}  // namespace Dorvi
