#pragma once

#include <map>

#include "ui/panels/abstract_panel.h"

namespace Dorvi {

/// A panel that comes and goes with the animation of the `UIElement` on its root, whose element name must be the
/// panel's `uiName`. Other elements below it start hidden, and are shown and hidden by name.
class AbstractAnimPanel : public AbstractPanel {
public:
    /// This does not close the panel: a subclass does that in `OnPanelHideComplete`.
    void HideSelfWithAnim();

    /// `onFinish` replaces the callback that was given for the same name before.
    void ShowSubElements(const std::string& elementName, Action onFinish = nullptr);
    void HideSubElements(const std::string& elementName, Action onFinish = nullptr);

protected:
    void BeforDestroy() override;
    void OnUIInit() override;
    void OnOpen() override;

    virtual void OnPanelShowBegin() { Announce(" show in", m_OnShowBeginListener); }
    virtual void OnPanelShowComplete() { Announce(" end in", m_OnShowCompletedListener); }
    virtual void OnPanelHideBegin() { Announce(" show out", m_OnHideBeginListener); }
    virtual void OnPanelHideComplete() { Announce(" end out", m_OnHideCompletedListener); }

    /// Each is called once by the hook of its name, and then cleared.
    Action m_OnShowBeginListener;
    Action m_OnHideBeginListener;
    Action m_OnShowCompletedListener;
    Action m_OnHideCompletedListener;

private:
    void Announce(std::string_view suffix, Action& listener);
    void AnimateSubElements(const std::string& elementName, bool show, const Action& onFinish);

    std::map<std::string, Action> m_ShowSubElementCalls;
    std::map<std::string, Action> m_HideSubElementCalls;
};

}  // namespace Dorvi
