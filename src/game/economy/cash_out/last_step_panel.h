#pragma once

#include <string>

#include "game/economy/cash_out/order_popup.h"

namespace Tallowin::Game {

/// Starts a `CashOrder`, or shows the one there is, with the ads and the time that are left.
///
/// Its arguments are [amount, `CashType`, start flag] and optionally an `Action` to call when it is closed. Without
/// the start flag it shows the hour party's offer, and neither starts nor deducts anything.
class LastStepPanel final : public OrderPopup {
public:
    void OnClickClose() override;
    void Bind(Fields& fields) override;

protected:
    void OnUIInit() override;
    void OnPanelOpen(const Args& args) override;

private:
    static constexpr int kNoTimer = -99;

    void ShowSteps();
    void ShowTimeLeft();
    void StopCountdown();

    Ref<Text> m_DescTex;
    Ref<Text> m_CashTex;
    Ref<Node> m_AdSliderObj;
    Ref<Image> m_AdSliderImg;
    Ref<Text> m_AdTex;
    Ref<Text> m_TimeTex;
    Ref<Button> m_OrderBtn;

    std::string count;
    bool isToGet = false;
    int TimerID = kNoTimer;
    Action CallBack;
};

}  // namespace Tallowin::Game
