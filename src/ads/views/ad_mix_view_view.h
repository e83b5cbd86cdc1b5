#pragma once

#include <string_view>

#include "ads/ad_define.h"
#include "ads/timer_slot.h"
#include "engine/scene/component.h"

namespace Dorvi {

class AdMixAdInterface;
class AdPlacement;

/// Shows a mixed view at a place in the UI, and tries again a few times when it has not loaded yet. It does nothing
/// until it is bound.
class AdMixViewView final : public Component {
public:
    /// The placement's first interface must be a mixed one.
    void BindAdInterface(std::string_view placementID);
    /// `dur` is seconds of game time; without any there are no retries.
    void SetRetryParams(int dur, int count);

    /// `x` and `y` are UI pixels from `pos`, rightwards and downwards.
    void ShowAd(int x, int y, AdPosition pos);
    /// Moves the ad that is showing.
    void SetMixViewAdPosY(int x, int y, AdPosition pos);
    void HideAd();

    bool IsAdTimeShowable() const;

    void Bind(Fields& fields) override;

private:
    void SetPosition(int x, int y, AdPosition pos);
    /// From the UI's pixels to the screen's, allowing for the inset at the top of a very tall screen.
    int AppropDifferScreenY(int y) const;
    void DoShowAd();
    bool TryShow();
    void ShowBackground(bool shown);

    Ref<Node> m_ObjViewbg;
    AdMixAdInterface* m_AdInterface = nullptr;
    AdPlacement* m_AdPlacement = nullptr;
    TimerSlot m_RetryTimer;
    int m_RetryDuration = 2;
    int m_RetryCount = 2;
};

}  // namespace Dorvi
