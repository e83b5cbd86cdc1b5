/*
 * Collects the ticked games in a set and writes them to the player's data on submit. Each toggle's
 * handler adds or removes its own game id, so the set follows the ticks as they change. Submitting
 * without a tick shows a toast and leaves the popup open.
 */
#include "game/economy/skins/skin_select_panel.h"

#include "engine/scene/fields.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/toggle.h"
#include "game/boot_and_arena/save/player_info_mgr.h"
#include "game/economy/common/panel_helpers.h"
#include "game/economy/guide/my_guide_mgr.h"
#include "platform/preferences.h"

namespace Tallowin::Game {

void SkinSelectItem::Bind(Fields& fields) {
    fields("m_SelfID", m_SelfID)("m_Toggle", m_Toggle);
}

void SkinSelectPanel::Bind(Fields& fields) {
    PopupAnimBasePanel::Bind(fields);
    fields("m_BtnClose", m_BtnClose)("m_SubmitBtn", m_SubmitBtn)("m_ItemGroup", m_ItemGroup);
}

void SkinSelectPanel::OnUIInit() {
    PopupAnimBasePanel::OnUIInit();
    m_BtnClose->onClick.Add(this, &SkinSelectPanel::OnClickClose);
    m_SubmitBtn->onClick.Add(this, &SkinSelectPanel::OnClickSubmit);
    for (const SkinSelectItem* item : m_ItemGroup) {
        // The id is copied into the handler, which therefore doesn't depend on the loop's item.
        item->toggle().onValueChanged.Add(this, [this, id = item->gameID()](bool isOn) { OnToggle(id, isOn); });
    }
    // Written while the popup is set up, so closing it without a choice counts as shown too.
    Platform::Preferences::SetInt(kOpenedKey, 1);
}

void SkinSelectPanel::OnPanelOpen(const Args& args) {
    PopupAnimBasePanel::OnPanelOpen(args);
    OpenMaskBelow();
}

void SkinSelectPanel::OnClose() {
    PopupAnimBasePanel::OnClose();
    if (MyGuideMgr* guide = MyGuideMgr::S()) guide->Init();
}

void SkinSelectPanel::OnToggle(int gameID, bool isOn) {
    if (isOn) {
        m_SelectID.insert(gameID);
    } else {
        m_SelectID.erase(gameID);
    }
}

void SkinSelectPanel::OnClickSubmit() {
    if (m_SelectID.empty()) return ShowToast("SkinSelectPanel_PickOne");
    // The set gives its ids in ascending order, whatever the order of ticking: 5 and then 2 is
    // stored as 2, 5.
    PlayerInfoMgr::data()->SetUserSelectSkinID({m_SelectID.begin(), m_SelectID.end()});
    OnClickClose();
}

}  // namespace Tallowin::Game
