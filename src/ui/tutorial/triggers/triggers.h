#pragma once

#include <memory>

#include "ui/panels/registry/ui_ids.h"
#include "ui/tutorial/config/runtime_param.h"
#include "ui/tutorial/triggers/trigger.h"

namespace Dorvi {

/// Always ready.
class EmptyTrigger final : public ITrigger {
public:
    bool isReady() const override { return true; }
    void SetParam(const Args&) override {}
    void Start(Listener listener) override { listener(true, this); }
    void Stop() override {}
};

/// A trigger that looks at the panels again whenever they have been sorted.
class PanelTrigger : public ITrigger {
public:
    void Start(Listener listener) override;
    void Stop() override;

protected:
    void OnPanelUpdte(int key, const Args& args);

private:
    Listener m_Listener;
};

/// Ready while the panel of the given name is on top, the tutorial's own hand and mask aside.
class TopPanelTrigger final : public PanelTrigger {
public:
    bool isReady() const override;
    void SetParam(const Args& param) override;

private:
    static constexpr int m_BlackList[] = {static_cast<int>(EngineUI::GuideHandPanel),
                                          static_cast<int>(EngineUI::HighlightMaskPanel)};

    int m_UIID = 0;
};

/// Ready while the given finder finds a node.
class UINodeVisibleTrigger final : public PanelTrigger {
public:
    bool isReady() const override { return m_Finder && m_Finder->FindNode(true); }
    void SetParam(const Args& param) override;
    void Start(Listener listener) override;

private:
    std::shared_ptr<IUINodeFinder> m_Finder;
};

/// Ready for good once it has heard its event, which is given as an enumeration's full name and a member's name.
class EventTrigger final : public ITrigger {
public:
    bool isReady() const override { return m_IsReady; }
    void SetParam(const Args& param) override;
    void Start(Listener listener) override;
    void Stop() override;

private:
    void OnEventListener(int key, const Args& args);

    int m_EventID = -1;
    bool m_IsReady = false;
    Listener m_Listener;
};

}  // namespace Dorvi
