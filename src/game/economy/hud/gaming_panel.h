#pragma once

#include "engine/base/math.h"
#include "game/economy/rewards/reward_type.h"
#include "game/prelude.h"
#include "ui/panels/abstract_panel.h"

namespace Engine {
class Button;
class Image;
class Skeleton;
class Text;
}  // namespace Engine

namespace Tallowin::Game {

class FlyingGiftBox;
class WalletBar;

/// The HUD, which stays open around the arena: the counters, the two tools, and the way to every other screen. It
/// follows the save record through the event bus. Organic players see only the score, the tools and the settings.
class GamingPanel final : public AbstractPanel {
public:
    /// The world position that a reward's icon flies to; zero for a tool.
    Vec3 GetEffectFlyPos(RewardType type) const;
    /// The parent of the icons that fly from one part of the UI to another.
    Node* GameArea() const { return m_GameArea; }

    /// Puts the tool in the player's hand, or plays an ad for one when there is none in stock.
    void UseAnyBall();
    void UseSuckBall();
    void CheckShowFiyBox();
    /// Makes the phone's button sparkle for a while.
    void PlayPhoneSpine();

    void OnUpdateScoreCount(int key = 0, const Args& param = {});
    void UpdateAnyOrSuckView(int key = 0, const Args& param = {});
    void UpdateTurnIconView(int key = 0, const Args& param = {});
    void UpdateGiftBoxIconView(int key = 0, const Args& param = {});
    void UpdatePicpayView(int key = 0, const Args& param = {});

    void Bind(Fields& fields) override;

private:
    void OnUIInit() override;
    void OnPanelOpen(const Args& args) override;

    void ListenToSave();
    void WireButtons();
    void OpenTreasureBox();
    void OpenCashOut();
    void UpdateCashView();
    void UpdateDiamondView();
    void UpdatePhoneView();
    void UpdateTaskView(bool hasClaim);
    void NudgeCheckIn(int tick);

    Ref<Node> m_Top, m_Left, m_Bottom, m_Tools, m_GameArea, m_PaypalFlyPos, m_DiamondFlyPos;
    Ref<Text> m_ScoreCountText, m_PaypalTex, m_DiamondTex, m_ScrapTex;
    Ref<Image> m_ScoreImg;
    Ref<Button> m_PaypalBtn, m_DiamondBtn, m_ScrapBtn, m_PrizeBtn, m_PicpayBtn, m_SettingBtn;
    Ref<Button> m_WheelBtn, m_GiftBoxBtn, m_TaskBtn, m_AnyBallBtn, m_SuckBallBtn, m_BtnFlyBox;
    Ref<Text> m_UseAnyCountTex, m_UseSuckCountTex;
    Ref<Node> m_UseAnyAdObj, m_UseSuckAdObj;
    Ref<Skeleton> m_TaskSpine, m_TurnSpine, m_GiftBoxSpine, m_PhoneSpine, m_GouSpine;
    Ref<Node> m_TaskRedPoit, m_TurnRedPoit, m_GiftBoxRedPoit, m_DailyCheckInPoit;
    Ref<FlyingGiftBox> m_FlyBox;
    Ref<WalletBar> m_WalletBar;
    /// Made once, since the nudge comes while nothing else happens, and a frame like that makes no allocation.
    Action m_AfterNudge;
};

}  // namespace Tallowin::Game
