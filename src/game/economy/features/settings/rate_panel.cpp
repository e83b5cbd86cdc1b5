/*
 * Lets the player pick a star rating, and asks `RateMgr` for a review when the OK button is
 * pressed on the fifth star. Any other choice just closes the popup.
 */
#include "game/economy/features/settings/rate_panel.h"

#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "game/boot_and_arena/visuals/sprite_handler.h"
#include "platform/text/format.h"
#include "services/social/rate_mgr.h"

namespace Tallowin::Game {
namespace {

// Stars are numbered from 0, so the fifth has index 4.
constexpr int kFifthStar = 4;

}  // namespace

void RatePanel::Bind(Fields& fields) {
    PopupAnimBasePanel::Bind(fields);
    fields("m_BtnClose", m_BtnClose)("m_OkBtn", m_OkBtn)("m_TitleImg", m_TitleImg);
    fields("m_StarBtns", m_StarBtns)("m_SelectedIndex", m_SelectedIndex);
}

void RatePanel::OnUIInit() {
    PopupAnimBasePanel::OnUIInit();
    m_BtnClose->onClick.Add(this, &RatePanel::OnClickClose);
    m_OkBtn->onClick.Add(this, &RatePanel::OnClickOk);
    // The index is captured by value: each handler must keep its own star after the loop has moved
    // on.
    for (int i = 0; i < std::ssize(m_StarBtns); ++i) m_StarBtns[i]->onClick.Add(this, [this, i] { SelectStar(i); });
}

void RatePanel::OnOpen() {
    PopupAnimBasePanel::OnOpen();
    OpenMaskBelow();
    ShowTitle(*m_TitleImg, "Likeus_");
}

void RatePanel::SelectStar(int index) {
    m_SelectedIndex = index;
    // Every star is redrawn, so a lower choice also clears the ones above it. Index 2 gives the
    // first three sprite 1 and the rest sprite 2.
    for (int i = 0; i < std::ssize(m_StarBtns); ++i) {
        SpriteHandler::S()->SetImageSprite(*m_StarBtns[i]->node().GetComponent<Image>(), "RatePanelRatePanel",
                                           Platform::Format("dianping_star_{0}", i <= index ? 1 : 2));
    }
}

void RatePanel::OnClickOk() {
    if (m_SelectedIndex == kFifthStar) RateMgr::S()->RequestReview();
    OnClickClose();
}

}  // namespace Tallowin::Game
