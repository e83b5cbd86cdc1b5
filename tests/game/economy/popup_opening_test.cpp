#include <algorithm>

#include <fmt/core.h>

#include "engine/animation/animator.h"
#include "engine/render/screen.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/pointer_router.h"
#include "engine/ui/screen_space.h"
#include "game/economy/common/popup_anim_base_panel.h"
#include "game/economy/rewards/reward_mgr.h"
#include "game/uiid.h"
#include "support/game/game_popups.h"
#include "support/game/panel_lines.h"
#include "ui/panels/ui_mgr.h"
#include "ui/tools/ui_probe.h"

namespace Tallowin::Game {
namespace {

/// How far a popup has come: the size of its frame and how opaque it is.
struct Look {
    float scale, alpha;
};

class PopupOpeningTest : public Testing::PanelLinesTest {
protected:
    static PopupAnimBasePanel* Panel(UIID popup) { return UIMgr::S()->FindPanel<PopupAnimBasePanel>(popup); }

    static Look LookOf(UIID popup) {
        PopupAnimBasePanel& panel = *Panel(popup);
        return {panel.node().Find("Frame")->localScale().x, panel.node().GetComponent<CanvasGroup>()->alpha()};
    }

    static void ExpectPartway(Look look) {
        EXPECT_GT(look.scale, 0.62f);
        EXPECT_LT(look.scale, 0.98f);
        EXPECT_GT(look.alpha, 0.05f);
        EXPECT_LT(look.alpha, 0.95f);
    }

    static void ExpectWhole(Look look) {
        EXPECT_FLOAT_EQ(look.scale, 1);
        EXPECT_FLOAT_EQ(look.alpha, 1);
    }

    /// Just asked for, the popup springs open: a twentieth of a second in, its frame is growing and fading in, and
    /// 0.3 s later it is whole.
    void ExpectSpringsOpen(UIID popup) {
        RunFrames(3);
        ASSERT_TRUE(Panel(popup));
        ExpectPartway(LookOf(popup));
        RunSeconds(0.3);
        ExpectWhole(LookOf(popup));
    }

    /// Closes the guide that may have come over a popup.
    static void CloseAnyGuide() {
        if (UIMgr::S()->HasPanelActiveInScene(UIID::MyGuidePanel)) UIMgr::S()->ClosePanelAsUIID(UIID::MyGuidePanel);
    }

    /// The popups of the animated popup base, each once, with what it opens with.
    static std::vector<Testing::GamePopup> SpringingPopups() {
        std::vector<Testing::GamePopup> popups = Testing::GamePopups();
        std::erase_if(popups, [](const Testing::GamePopup& popup) { return !popup.springs; });
        return popups;
    }
};

TEST_F(PopupOpeningTest, EachRewardPopupSpringsOpenAndShrinksAwayBeforeItCloses) {
    Boot(R"({"passDay": 0, "PaypalCount": "100"})");
    const std::pair<UIID, std::function<void()>> popups[] = {
        {UIID::PopPaypalRewardPanel,
         [] {
             UIMgr::S()->OpenPanel(UIID::PopPaypalRewardPanel, {PpRewardType::Random, "24.6"});
         }},
        {UIID::PopRewardPanel, [] { RewardMgr::S()->ShowPopRewardPanel(RewardType::Diamond, "2345", "Task"); }},
        {UIID::PopAdGetRewardPanel,
         [] {
             UIMgr::S()->OpenPanel(UIID::PopAdGetRewardPanel, {RewardType::Diamond, "2345"});
         }},
        {UIID::CardsPanel, [] { UIMgr::S()->OpenPanel(UIID::CardsPanel); }},
    };
    // Every opening plays the spring, not only the first.
    for (const auto& [popup, open] : popups)
        for (int opening = 1; opening <= 2; ++opening) {
            SCOPED_TRACE(fmt::format("{}, opening {}", EnumName(popup), opening));
            open();
            ExpectSpringsOpen(popup);
            if (HasFatalFailure()) return;

            Panel(popup)->OnClickClose();
            // Three quarters through its close clip it is shrinking and fading out.
            RunFrames(9);
            ASSERT_TRUE(UIMgr::S()->HasPanelActiveInScene(popup)) << "it closed before its clip ended";
            ExpectPartway(LookOf(popup));
            RunSeconds(0.1);
            EXPECT_FALSE(UIMgr::S()->HasPanelActiveInScene(popup));
            RunSeconds(3);
        }
}

// Every popup dims the screen behind it: the mask comes right under the popup, takes the touches beside the popup's
// frame, and goes with the popup. A page covers the whole screen, so there the mask only lies under it.
TEST_F(PopupOpeningTest, EachPopupOpensOverADimMaskThatTakesTheTouchesBelowIt) {
    Boot(R"({"passDay": 0, "AbRewardType": 0, "PaypalCount": "100"})");
    std::vector<Testing::GamePopup> popups = Testing::GamePopups();
    std::erase_if(popups, [](const Testing::GamePopup& popup) { return !popup.dims; });
    // Left of every frame, halfway up the screen, where the arena would take the touch.
    const Vec2 beside{20, Screen::rect().center().y};
    ASSERT_FALSE(PointerRouter::TopHit(beside)) << "the bare arena takes the touch";
    for (const Testing::GamePopup& entry : popups) {
        const UIID popup = entry.id;
        const Args& args = entry.args;
        const std::string name(EnumName(popup));
        SCOPED_TRACE(name);
        UIMgr::S()->OpenPanel(popup, args);
        Do("until " + name);
        // A guide that came over the popup would take every touch itself.
        CloseAnyGuide();
        Do("until-closed MyGuidePanel");
        ASSERT_EQ(Do("state")["panels"].Dump(), fmt::format(R"(["GamingPanel","MaskPanel","{}"])", name));

        const AbstractPanel& shown = *UIMgr::S()->FindPanel(popup);
        if (const Node* frame = shown.node().Find("Frame")) {
            ASSERT_FALSE(ContainsScreenPoint(*frame, beside)) << "the frame covers the point";
            const Node* hit = PointerRouter::TopHit(beside);
            ASSERT_TRUE(hit) << "the touch goes through to the arena";
            EXPECT_TRUE(hit->IsUnder(UIMgr::S()->FindPanel(EngineUI::MaskPanel)->node()))
                << "the touch lands on " << hit->path();
        }

        UIMgr::S()->ClosePanelAsUIID(popup);
        // The skin shop's first close brings a guide.
        CloseAnyGuide();
        Do("until-closed " + name + "\n wait 0.5\n expect /panels lacks \"MaskPanel\"");
        const Node* left = PointerRouter::TopHit(beside);
        EXPECT_FALSE(left) << left->path() << " is left over the arena";
    }
}

// A popup that closed by its close clip, or is asked for while it closes, comes back whole: springing open again, and
// taking touches.
TEST_F(PopupOpeningTest, EachPopupOpensAgainAfterItsCloseClip) {
    Boot(R"({"passDay": 0, "AbRewardType": 0, "PaypalCount": "100"})");
    for (const Testing::GamePopup& entry : SpringingPopups()) {
        const UIID popup = entry.id;
        const Args& args = entry.args;
        const std::string name(EnumName(popup));
        SCOPED_TRACE(name);
        UIMgr::S()->OpenPanel(popup, args);
        Do("until " + name);
        Panel(popup)->OnClickClose();
        Do("until-closed " + name + "\n wait 0.5");

        UIMgr::S()->OpenPanel(popup, args);
        ExpectSpringsOpen(popup);
        if (HasFatalFailure()) return;
        // Asked for again while it shrinks away, it springs open again and stays.
        Panel(popup)->OnClickClose();
        RunFrames(3);
        UIMgr::S()->OpenPanel(popup, args);
        RunSeconds(0.4);
        ASSERT_TRUE(UIMgr::S()->HasPanelActiveInScene(popup)) << "it closed though it was asked for";
        ExpectWhole(LookOf(popup));
        CloseAnyGuide();
        // The button that takes the player on; some show only after a while.
        const std::string button = popup == UIID::PopTaskDrawPanel       ? "m_OkBtn"
                                   : popup == UIID::PopPaypalRewardPanel ? "m_DoubleRewardBtn"
                                                                         : "m_BtnClose";
        ASSERT_TRUE(RunUntil([&] { return !UIProbe::WhyUntappable(Target(popup, button)); }, 5));
        Do("tap " + name + " " + button);
        if (!Do("state")["ad"].isNull()) Do("ad finish");
        if (popup == UIID::PopTaskDrawPanel) {
            // Its button leads on to the wallet's binding, over it.
            Do("until BRWalletAuthActivity");
            UIMgr::S()->ClosePanelAsUIID(UIID::BRWalletAuthActivity);
            UIMgr::S()->ClosePanelAsUIID(popup);
        }
        Do("until-closed " + name + "\n wait 0.5");
        // What the button led to goes too.
        for (UIID next : {UIID::PopRewardPanel, UIID::MyGuidePanel, UIID::TaskWithDrawPanel, UIID::PaypalPanel}) {
            if (UIMgr::S()->HasPanelActiveInScene(next)) UIMgr::S()->ClosePanelAsUIID(next);
        }
        RunSeconds(3);
        ASSERT_EQ(Do("state")["panels"].Dump(), R"(["GamingPanel"])");
    }
}

// The pages that show by their style, faded or sprung, come in over 0.3 s, and whatever is drawn on them follows:
// their play-money line is partway a twentieth of a second in, and whole at the end.
TEST_F(PopupOpeningTest, EachStyledPageComesInWhole) {
    Boot(R"({"passDay": 0, "AbRewardType": 0, "PaypalCount": "100"})");
    const std::pair<UIID, std::string> pages[] = {
        {UIID::PaypalPanel, "Bg/PlayMoney/Label"},
        {UIID::TaskWithDrawPanel, "Bg/PlayMoney/Label"},
        {UIID::MobDiamondWithdrawPanel, "Bg/PlayMoney/Label"},
        {UIID::PhonePanel, "Bg/PlayMoney/Label"},
        {UIID::DiamondWithdrawPanel, "Frame/PlayMoney"},
    };
    for (const auto& [page, line] : pages) {
        const std::string name(EnumName(page));
        SCOPED_TRACE(name);
        const auto alpha = [&] {
            const auto nodes = OnShow(name);
            const auto found = nodes.find(line);
            return found == nodes.end() ? -1 : found->second.alpha.value_or(-1);
        };
        UIMgr::S()->OpenPanel(page);
        RunFrames(3);
        EXPECT_GT(alpha(), 0.05) << "coming in";
        EXPECT_LT(alpha(), 0.95) << "coming in";
        RunSeconds(0.3);
        ExpectLines(name, {Shown(line).WithAlpha(1)});

        Do("tap " + name + " m_BtnClose");
        Do("until-closed " + name + " 1");
        CloseAnyGuide();
        RunSeconds(1);
    }
}

TEST_F(PopupOpeningTest, APopupWithoutAnAnimatorClosesAtOnce) {
    Boot();
    RewardMgr::S()->ShowPopRewardPanel(RewardType::Diamond, "2345", "Task");
    Do("until PopRewardPanel");
    Panel(UIID::PopRewardPanel)->node().GetComponent<Animator>()->Destroy();
    RunFrames();
    Panel(UIID::PopRewardPanel)->OnClickClose();
    EXPECT_FALSE(UIMgr::S()->HasPanelActiveInScene(UIID::PopRewardPanel));
}

}  // namespace
}  // namespace Tallowin::Game
