/*
 * Turns the node's place in the UI into a banner position in dp, and the banner's size back into a
 * size for the node. ShowAd binds a placement, shows the banner and resizes the node; a load event
 * while showing resizes it again. With a dynamic position, each update sends the corner anew. The
 * showing flag is set only with an interface bound, and HideAd relies on that.
 */
#include "ads/views/ad_banner_view.h"

#include <cmath>

#include "ads/ads_mgr.h"
#include "core/scene/transform_extensions.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/fields.h"
#include "resources/tables/framework/ad_placement_table.h"
#include "ui/panels/ui_mgr.h"

namespace Dorvi {

/// A size is written `[width, height]`.
void ReadField(const FieldSource& source, AdSize& size) {
    Vec2 dp;
    ReadField(source, dp);
    // Fractions are cut off, so 320.9 becomes 320.
    size = {static_cast<int>(dp.x), static_cast<int>(dp.y)};
}

void AdBannerView::Bind(Fields& fields) {
    fields("m_AdPlacementName", m_AdPlacementName)("m_IsDynamicPosition", m_IsDynamicPosition)("m_AdSize", m_AdSize);
    fields("m_AutoShowOnEnable", m_AutoShowOnEnable)("m_CenterRoot", m_CenterRoot);
}

float AdBannerView::DP2Pixel(float dp) {
    return CustomExtensions::DP2Pixel(dp);
}

float AdBannerView::Pixel2DP(float px) {
    return CustomExtensions::Pixel2DP(px);
}

Vec3 AdBannerView::Position2ScreenPosition(Vec3 position) {
    return UIMgr::S()->uiRoot()->uiCamera().WorldToScreenPoint(position);
}

Vec3 AdBannerView::ScreenPosition2Position(Vec3 screenPosition) {
    return UIMgr::S()->uiRoot()->uiCamera().ScreenToWorldPoint(screenPosition);
}

void AdBannerView::DeleteZPosition(Node& t) {
    CustomExtensions::SetLocalZ(t, 0);
}

void AdBannerView::OnEnable() {
    if (m_AutoShowOnEnable) ShowAd();
}

void AdBannerView::ShowAd(std::string_view name) {
    BindAdInterface(name.empty() ? m_AdPlacementName : name);
    InnerShowAd();
}

void AdBannerView::BindAdInterface(std::string_view placementName) {
    // The same name is looked up again if no interface was found for it last time.
    if (m_AdInterface && placementName == m_AdPlacementName) return;
    // Must come before the interface changes, since HideAd works on the one that is bound now.
    HideAd();
    if (m_AdInterface) m_AdInterface->RemoveAdEventListener(*this);
    // With an empty name ShowAd passes a view into m_AdPlacementName itself. The temporary copy is
    // complete before the member changes, and the lines below read the member, not the parameter.
    m_AdPlacementName = std::string(placementName);
    const TDAdPlacement* row = m_AdPlacementName.empty() ? nullptr : TDAdPlacementTable::GetData(m_AdPlacementName);
    m_AdInterface = row ? AdsMgr::S()->GetAdInterface(row->adInterface0) : nullptr;
    if (m_AdInterface) m_AdInterface->SetAdEventListener(this);
}

void AdBannerView::InnerShowAd() {
    // The order matters: without an interface the flag stays false, so a later bind can still
    // show.
    if (!m_AdInterface || std::exchange(m_IsShowingAd, true)) return;
    const AdGridPoint corner = GetBannerDPPosition();
    AdsMgr::S()->ShowBannerAd(m_AdPlacementName, m_AdSize, AdPosition::CustomDefine, corner.x, corner.y);
    SyncViewSize();
}

void AdBannerView::HideAd() {
    if (std::exchange(m_IsShowingAd, false)) m_AdInterface->HideAd();
}

void AdBannerView::SyncAdPosition() {
    if (!m_IsDynamicPosition || !m_IsShowingAd) return;
    const AdGridPoint corner = GetBannerDPPosition();
    AdsMgr::S()->SetBannerPosition(m_AdPlacementName, AdPosition::CustomDefine, corner.x, corner.y);
}

void AdBannerView::OnAdLoadEvent() {
    if (m_IsShowingAd) SyncViewSize();
}

AdGridPoint AdBannerView::GetBannerDPPosition() const {
    const Vec3 center = Position2ScreenPosition((m_CenterRoot ? *m_CenterRoot : node()).position());
    const auto cornerOf = [](float pixels, int length) {
        return static_cast<int>(Pixel2DP(pixels) - static_cast<float>(length) / 2);
    };
    // Screen y grows upwards and the banner's y downwards, hence the subtraction from the height.
    // At 2 pixels to a dp on a screen 1920 high, a 300 by 250 banner centred at (540, 1400) gets
    // 270 - 150 = 120 and 260 - 125 = 135.
    return {cornerOf(center.x, m_AdSize.width()), cornerOf(Screen::height() - center.y, m_AdSize.height())};
}

void AdBannerView::SyncViewSize() {
    const auto halfOf = [](int dp) {
        const int wholeDp = dp / 2;  // The half is taken in whole dp.
        return DP2Pixel(static_cast<float>(wholeDp));
    };
    const Vec3 toCorner{-halfOf(m_AdSize.width()), halfOf(m_AdSize.height()), 0};
    // Steps from the node's position to the banner's corner in screen pixels, then converts that
    // point to the node's own space, so that the scale of the UI is allowed for.
    const Vec3 corner =
        node().InverseTransformPoint(ScreenPosition2Position(Position2ScreenPosition(node().position()) + toCorner));
    // The corner is half a banner away from the node's origin, so its distances are doubled. A
    // local corner of (-150, 125) gives 300 by 250.
    node().SetSize(Vec2{std::abs(corner.x), std::abs(corner.y)} * 2);
}

}  // namespace Dorvi
