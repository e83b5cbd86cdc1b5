#pragma once

#include "ads/interfaces/ad_full_screen_interface.h"

namespace Dorvi {

/// A slot of mixed native ads. Its row of "ad_native_view", if it has one, gives it a size and a layout.
class AdMixAdInterface final : public AdFullScreenInterface {
public:
    /// The custom grid point is an offset from this.
    AdPosition adMixPos() const { return m_AdMixPos; }
    void SetAdMixPos(AdPosition position) { m_AdMixPos = position; }
    const std::string& adStyle() const { return m_AdStyle; }
    const std::vector<std::string>& adInteractAreas() const { return m_AdInteractAreas; }
    /// In pixels; 0 leaves it to the ad.
    int width() const { return m_Width; }
    int height() const { return m_Height; }

    void HideAd() override;
    void SyncAdPosition() override;

private:
    void InitInterfaceView() override;

    AdPosition m_AdMixPos = AdPosition::Top;
    std::string m_AdStyle;
    std::vector<std::string> m_AdInteractAreas;
    int m_Width = 0;
    int m_Height = 0;
};

}  // namespace Dorvi
