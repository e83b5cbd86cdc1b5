#pragma once

#include "core/base/mono_singleton.h"
#include "game/prelude.h"

namespace Tallowin::Game {

/// The steps that `MyGuidePanel` or its openers tell apart. Those of one guide are consecutive.
namespace GuideStep {
inline constexpr int kDiamonds = 1;
inline constexpr int kGames = 2;
inline constexpr int kSkins = 3;
inline constexpr int kLeaveShop = 4;
inline constexpr int kGiftBox = 5;
inline constexpr int kCash = 20;
inline constexpr int kWithdraw = 21;
/// These two are hints of a single step, whose opener passes the button.
inline constexpr int kWalletBar = 30;
inline constexpr int kWalletPage = 99;
}  // namespace GuideStep

/// Walks the player through the economy's buttons, one `MyGuidePanel` step at a time.
class MyGuideMgr final : public TMonoSingleton<MyGuideMgr> {
public:
    static constexpr char SkinGUIDE_SAVE_KEY[] = "SkinGuideSaveKey";

    /// Starts the skin guide, once in an install: one that is left halfway is not offered again.
    void Init();
    void StartDarwGuide();
    /// Closes the guide after its last step.
    void NextStep();
    /// Closes whatever may lie over the HUD.
    void OnCloseAllUIPanel();

private:
    void Start(int step);
    void OpenStep();

    int m_Step = 0;
};

}  // namespace Tallowin::Game
