#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/base/value.h"
#include "engine/scene/component.h"
#include "game/prelude.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Tallowin::Game {

/// The face of the HUD's wallet button. In group `abkeyF` it shows the way to today's next ad target, and the time
/// until tomorrow once all are used. For everyone else it is a name and an invitation.
class WalletBar final : public Component {
public:
    /// `hasLadder` says whether the player cashes out by the wallet's ladder.
    void Show(bool hasLadder);
    /// Does nothing for a player or a day without a ladder.
    void UpdateView();
    Vec3 barPosition() const;

    /// Whether the day's ads have reached the first target ever asked, and the guide has not said so today.
    static bool IsGuideDue();
    /// `target` is the button, or null followed by its panel and its path.
    static void ShowGuide(const Args& target);

    void Bind(Fields& fields) override;

private:
    void ShowProgress(int achieved, int target);
    void ShowCountdown();
    void OfferGuide();

    Ref<Image> m_PicpaySliderImg;
    Ref<Text> m_PicpaySliderTex, m_DesTex, m_TipTex, m_TimeTex;
    Ref<Node> m_msiorObj, m_PerObj, m_TipObj, m_TimeTipObj, m_CashOutObj;

    /// Today's targets.
    std::vector<int> m_withdrawSmallRequireF_new_Index;
    int m_TimerID = -1;
};

}  // namespace Tallowin::Game
