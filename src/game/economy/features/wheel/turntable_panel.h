#pragma once

#include <array>

#include "game/economy/common/popup_anim_base_panel.h"
#include "game/economy/features/wheel/prize_wheel.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace Tallowin::Game {

/// The lucky wheel: each of the day's spins costs a rewarded ad. `RewardMgr` knows what the segments pay.
class TurntablePanel final : public PopupAnimBasePanel {
public:
    /// The weights of the segments.
    static constexpr std::array<int, PrizeWheel::kSegments> m_RATIO{40, 40, 5, 0, 0, 15};

    void Bind(Fields& fields) override;

private:
    void OnUIInit() override;
    void OnOpen() override;
    void OnClose() override;

    void OnClickSpin();
    void Spin();
    /// Pays the spin under way, if there is one.
    void EndSpin();
    /// The count line, worded by the language format `key`: one on opening, another once a spin is spent.
    void ShowSpinsLeft(const char* key);

    Ref<Button> m_BtnClose, m_SpinBtn;
    Ref<PrizeWheel> m_Wheel;
    Ref<Text> m_CountTex;
    Ref<Image> m_TitleImg;
    bool m_IsInSpin = false;
    int m_Segment = 0;
};

}  // namespace Tallowin::Game
