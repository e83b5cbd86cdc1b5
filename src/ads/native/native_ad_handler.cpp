/*
 * Carries a load from Loading to Loaded and passes each arriving part on to the bound views; the
 * texts alone change the state.
 */
#include "ads/native/native_ad_handler.h"

#include "engine/scene/fields.h"

namespace Dorvi {

void NativeAdHandler::LoadAd() {
    CleanAd();
    // Set before the request, so that an answer given inside InnerLoadAd is not overwritten with
    // Loading.
    m_AdState = AdState::Loading;
    InnerLoadAd();
}

void NativeAdHandler::Bind(const LoadCallbacks& callbacks) {
    m_OnTextLoaded.Add(callbacks.onText);
    m_OnIconLoaded.Add(callbacks.onIcon);
    m_OnCoverLoaded.Add(callbacks.onCover);
    ++m_RefCount;
}

void NativeAdHandler::UnBind(const LoadCallbacks& callbacks) {
    m_OnTextLoaded.Remove(callbacks.onText);
    m_OnIconLoaded.Remove(callbacks.onIcon);
    m_OnCoverLoaded.Remove(callbacks.onCover);
    if (m_RefCount > 0) --m_RefCount;
}

void NativeAdHandler::OnTextLoaded() {
    m_AdState = AdState::Loaded;
    m_OnTextLoaded();
}

void NativeAdHandler::Bind(Fields& fields) {
    fields("m_AdName", m_AdName)("m_AdUnitID", m_AdUnitID);
}

}  // namespace Dorvi
