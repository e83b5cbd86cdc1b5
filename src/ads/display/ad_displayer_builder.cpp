/*
 * Opens the display panel for a filled-in request, and serves that panel with the interface names
 * from the placement's table row and with analytics under the request's tag.
 */
#include "ads/display/ad_displayer_builder.h"

#include "ads/ads_mgr.h"
#include "resources/tables/framework/ad_placement_table.h"
#include "services/analytics/data_analysis_define.h"
#include "services/analytics/data_analysis_mgr.h"
#include "ui/panels/ui_mgr.h"

namespace Dorvi {

using namespace DataAnalysisDefine;

void AdDisplayerBuilder::Show(std::string_view tag) {
    // One check covers an unset placement, one that the table lacks and one without a first
    // interface. Such a request ends here, and its callback is not called.
    if (GetAdInterfaceName(0).empty()) return Log::e("Invalid First AD PlacementID.");
    // Must be stored before the panel opens, because the panel gets a copy of the builder as it is
    // then.
    m_AdTag = tag;
    if (AdInterface* first = AdsMgr::S()->GetAdInterfaceByPlacementID(m_PlacementID)) first->SetAdSceneId(tag);
    UIMgr::S()->OpenTopPanel(SDKUI::AdDisplayer, nullptr, {*this});
}

const TDAdPlacement* AdDisplayerBuilder::placementData() const {
    return m_PlacementID.empty() ? nullptr : TDAdPlacementTable::GetData(m_PlacementID);
}

std::string_view AdDisplayerBuilder::GetAdInterfaceName(int index) const {
    const TDAdPlacement* row = placementData();
    // Only 0 and 1 pass. The display counts on the empty name for 2 to know that no interface is
    // left.
    if (!row || index < 0 || index >= GetAdInterfaceCount()) return {};
    return index == 0 ? row->adInterface0 : row->adInterface1;
}

void AdDisplayerBuilder::CustomAdTag(std::string_view state) const {
    // The tag "shop" and the state "request" are sent as "shop-request".
    if (!m_AdTag.empty()) DataAnalysisMgr::S()->CustomEvent(AD_DISPLAY, fmt::format("{0}-{1}", m_AdTag, state));
}

void AdDisplayerBuilder::CustomAdTag_RequestClick() const {
    if (!m_AdTag.empty()) DataAnalysisMgr::S()->CustomEventDic(TT_AD_CLICK, TextMap{{TT_AD_POSITION, m_AdTag}});
}

void AdDisplayerBuilder::CustomAdTag_Complex(std::string_view state) const {
    if (m_AdTag.empty()) return;
    DataAnalysisMgr::S()->CustomEventDic(TT_AD_SHOW,
                                         TextMap{{TT_AD_POSITION, m_AdTag}, {TT_IS_AD_SUCCESS, std::string(state)}});
}

}  // namespace Dorvi
