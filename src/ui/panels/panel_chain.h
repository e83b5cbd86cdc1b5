#pragma once

#include <memory>
#include <vector>

#include "ui/panels/abstract_panel.h"

namespace Dorvi {

/// A stack of panels of which only the top one is shown, like the pages of a wizard.
class PanelChain {
public:
    /// One link of the chain. Whatever it is told before its panel has arrived is applied on arrival.
    class OpenAction : public std::enable_shared_from_this<OpenAction> {
    public:
        OpenAction(UIKey uiID, AbstractPanel* masterPanel);

        /// The arguments of the next opening.
        void SetParam(Args args) { m_Args = std::move(args); }
        /// Opens the panel, unless that has been done and the panel still exists.
        void Show();
        void Hide();
        void Close();

    private:
        void OnPanelArrived(AbstractPanel* panel);

        Ref<AbstractPanel> m_Panel;
        /// 0 for a panel that is opened on its own.
        int m_MasterPanelID;
        UIKey m_UIID;
        bool m_VisibleFlag = true;
        bool m_IsUnderWay = false;
        bool m_IsClosed = false;
        Args m_Args;
    };

    /// With a master the panel is opened as its dependant.
    void Open(UIKey uiID, AbstractPanel* masterPanel = nullptr, Args args = {});
    /// Shows the panel below it again.
    void CloseTopPanel();
    int panelCount() const { return static_cast<int>(m_Stack.size()); }

    AbstractPanel* rootPanel() const { return m_RootPanel; }
    void SetRootPanel(AbstractPanel* panel) { m_RootPanel = panel; }
    void CloseRootPanel();

private:
    std::vector<std::shared_ptr<OpenAction>> m_Stack;
    Ref<AbstractPanel> m_RootPanel;
};

}  // namespace Dorvi
