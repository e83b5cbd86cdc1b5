#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/events/event_register_helper.h"
#include "engine/scene/component.h"
#include "ui/panels/panel_contract.h"
#include "ui/panels/registry/ui_ids.h"

namespace Engine {
class Asset;
class Sprite;
}  // namespace Engine

namespace Dorvi {

class ResLoader;
class SpritesData;

/// Marks what is part of a screen.
class IView {};

class AbstractUIElement : public Component, public IView {};

/// A screen or a part of one. A panel is the page that has no parent; it and the pages inside it open and close
/// together, and talk through view events.
///
/// `OnUIInit` runs once, when the page is first shown. `OnOpen` and `OnClose` then alternate for as long as the
/// object is reused. An exception that leaves one of these hooks is logged and the sequence goes on.
class AbstractPage : public AbstractUIElement {
public:
    /// The id under which the template is registered.
    int uiID() const { return m_UIID; }
    void SetUIID(int uiID) { m_UIID = uiID; }
    /// The registered short name; empty when there is none.
    std::string uiName() const;

    /// Tells this instance of the outermost panel from all others; -1 until the manager has bound it.
    int panelID() const { return GetParentPanelID(); }
    void SetPanelID(int panelID) { m_PanelID = panelID; }
    int GetParentPanelID() const { return m_ParentPage ? m_ParentPage->GetParentPanelID() : m_PanelID; }

    AbstractPage* parentPage() const { return m_ParentPage; }
    void SetParentPage(AbstractPage* page) { m_ParentPage = page; }
    bool hasOpen() const { return m_HasOpen; }

    /// Reaches the panel and all its pages before it returns.
    void SendViewEvent(ViewEvent key, const Args& args = {});
    /// Closes the whole panel at once. The object stays usable to the end of the frame, and asking twice is harmless.
    void CloseSelfPanel() { SendViewEvent(ViewEvent::Action_ClosePanel); }
    void HideSelfPanel() { SendViewEvent(ViewEvent::Action_HidePanel); }
    void ShowSelfPanel() { SendViewEvent(ViewEvent::Action_ShowPanel); }

    /// Listens on the application's bus until the page next closes, so `OnOpen` is the place to call it.
    void RegisterEvent(IntKey auto key, const OnEvent& callback) { m_EventRegisterHelper.Register(key, callback); }
    void SendEvent(IntKey auto key, const Args& args = {}) { EventSystem::S()->Send(key, args); }
    void UnRegisterAllEvent() { m_EventRegisterHelper.UnRegisterAll(); }

    /// Looks in the page's sprite sets, then asks its parent, and then, if `global`, loads the sprite by name. Null,
    /// with a warning, when all of that fails.
    std::shared_ptr<Sprite> FindSprite(const std::string& spriteName, bool global = false);
    std::shared_ptr<Sprite> FindSpriteFromParent(const std::string& spriteName, bool global = false);

    /// The page holds the resource until it is released or the page is destroyed.
    std::shared_ptr<Asset> LoadPageRes(const std::string& resName);
    void ReleasePageRes(const std::string& resName);
    void ReleaseAllGlobalRes();

    /// A page that was attached to this panel as a single instance, or null.
    AbstractPage* GetPage(UIKey uiID) const;
    void AttachPage(UIKey uiID, Node* parent, PageListener listener = nullptr, bool singleton = true);

    /// Opens a panel that closes with this one and is sorted one step above it, or `sortIndexOffset` steps.
    void OpenDependPanel(UIKey uiID, Args args = {});
    void OpenDependPanel(UIKey uiID, int sortIndexOffset, Args args);
    void CloseDependPanel(UIKey uiID);
    /// Dims and covers everything below this panel until it closes.
    void OpenMaskBelow() { OpenDependPanel(EngineUI::MaskPanel, -1, {}); }

    /// Runs `OnOpen`, unless the page is open.
    void OpenPage();

    void Bind(Fields& fields) override;
    /// A clip may call "CloseSelfPanel".
    bool OnMessage(std::string_view message) override;

protected:
    /// The last hook. It does not run when the application quits.
    virtual void BeforDestroy() {}
    virtual void OnUIInit() {}
    virtual void OnOpen() {}
    virtual void OnClose() {}
    /// After the panel's canvases were given new sorting orders.
    virtual void OnSortingLayerUpdate() {}
    /// After the panel has taken new arguments.
    virtual void OnParamUpdate() {}
    /// After the hook of the event, if it has one. The one element of `args` is the sender's own `Args`.
    virtual void OnViewEvent(ViewEvent /*e*/, const Args& /*args*/) {}

    void OnCreate() final;
    void OnDestroy() final;

private:
    void ClosePage();
    void LogOpenOnce();
    void OnViewEventSent(int panelID, const Args& payload);

    Ref<AbstractPage> m_ParentPage;
    std::vector<std::shared_ptr<SpritesData>> m_SpritesData;
    PanelEventLogType m_PanelEventLogType = PanelEventLogType::None;
    int m_PanelID = -1;
    int m_UIID = 0;
    bool m_HasOpen = false;
    bool m_IsOpenUnlogged = false;
    EventRegisterHelper m_EventRegisterHelper{EventSystem::S()};
    Ref<ResLoader> m_GlobalResLoader;
};

}  // namespace Dorvi
