#pragma once

#include <set>
#include <vector>

#include "game/economy/common/popup_anim_base_panel.h"

namespace Engine {
class Button;
class Toggle;
}  // namespace Engine

namespace Tallowin::Game {

/// A game that can be ticked as a favourite.
class SkinSelectItem final : public Component {
public:
    int gameID() const { return m_SelfID; }
    Toggle& toggle() const { return *m_Toggle; }

    void Bind(Fields& fields) override;

private:
    int m_SelfID = 0;
    Ref<Toggle> m_Toggle;
};

/// Asks a new player, once, which games the skin shop should list first. The guide starts when it closes.
class SkinSelectPanel final : public PopupAnimBasePanel {
public:
    /// The preference that is 1 once the popup has been shown.
    static constexpr char kOpenedKey[] = "IsOpenedSkinSelectPanel";

    void Bind(Fields& fields) override;

protected:
    void OnUIInit() override;
    void OnPanelOpen(const Args& args) override;
    void OnClose() override;

private:
    void OnToggle(int gameID, bool isOn);
    void OnClickSubmit();

    Ref<Button> m_BtnClose;
    Ref<Button> m_SubmitBtn;
    std::vector<Ref<SkinSelectItem>> m_ItemGroup;
    std::set<int> m_SelectID;
};

}  // namespace Tallowin::Game
