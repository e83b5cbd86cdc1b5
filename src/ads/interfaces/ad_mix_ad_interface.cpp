/*
 * Takes the slot's size and layout from its table row during setup, and hides or moves the ads by
 * telling every handler, though only while the slot is showing.
 */
#include "ads/interfaces/ad_mix_ad_interface.h"

#include "ads/handlers/ad_handler.h"
#include "core/util/helper.h"
#include "engine/render/screen.h"
#include "resources/tables/framework/ad_native_view_table.h"

namespace Dorvi {
namespace {

int ToPixels(std::string_view unit, float length, float screenLength) {
    // For a screen length of 1080, "Ratio" with 0.5 gives 540, and "Pixel" with 300 gives 300
    // whatever the screen. Any other unit gives 0, and fractions are cut off.
    return static_cast<int>(unit == "Pixel" ? length : unit == "Ratio" ? length * screenLength : 0);
}

}  // namespace

void AdMixAdInterface::InitInterfaceView() {
    const TDAdNativeView* row = TDAdNativeViewTable::GetData(adInterfaceName());
    if (!row) return;
    m_Width = ToPixels(row->widthType, row->width, Screen::width());
    m_Height = ToPixels(row->heightType, row->height, Screen::height());
    m_AdStyle = row->layoutName;
    m_AdInteractAreas = Helper::String2ListString(row->interactiveArea, "|");
}

void AdMixAdInterface::HideAd() {
    // Clears the flag and tests its old value in one step, so a second call in a row does nothing.
    if (!std::exchange(m_IsShowing, false)) return;
    for (AdHandler* handler : m_AdHandler) {
        handler->HideAd();
        CheckAdState();
    }
}

void AdMixAdInterface::SyncAdPosition() {
    if (!m_IsShowing) return;
    for (AdHandler* handler : m_AdHandler) handler->SyncAdPosition();
}

}  // namespace Dorvi
