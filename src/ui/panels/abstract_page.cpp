/*
 * Runs the life of a page and passes its requests on to the UI manager under the id of the
 * outermost panel. OnCreate registers the page for that panel's view events, and OnViewEventSent
 * turns those into opening, closing and the other hooks. Two flags keep opening and closing in
 * strict alternation and the log in order. Sprites are sought from the page up through its
 * parents, and resources loaded by name are held by a loader that is made on first use.
 */
#include "ui/panels/abstract_page.h"

#include "core/base/e_runner.h"
#include "engine/render/atlas/sprite.h"
#include "engine/scene/fields.h"
#include "resources/loading/res_loader.h"
#include "resources/sprites/sprites_data.h"
#include "ui/panels/registry/ui_data_table.h"
#include "ui/panels/ui_mgr.h"

namespace Dorvi {

std::string AbstractPage::uiName() const {
    const UIData* data = UIDataTable::Get(m_UIID);
    return data ? data->shortName() : std::string();
}

void AbstractPage::SendViewEvent(ViewEvent key, const Args& args) {
    if (UIMgr* manager = UIMgr::S()) manager->uiEventSystem()->Send(GetParentPanelID(), {key, args});
}

std::shared_ptr<Sprite> AbstractPage::FindSprite(const std::string& spriteName, bool global) {
    SpritesHandler handler;
    handler.SetData(m_SpritesData);
    std::shared_ptr<Sprite> sprite = handler.FindSprite(spriteName);
    // `global` is passed up too, so when no page has the sprite in its sets, the outermost page is
    // the first to load it, and its loader holds it. Each page on the way that ends up with
    // nothing logs its own warning.
    if (!sprite) sprite = FindSpriteFromParent(spriteName, global);
    if (!sprite && global) sprite = std::dynamic_pointer_cast<Sprite>(LoadPageRes(spriteName));
    if (!sprite) Log::w("Not Find Sprite:{0}", spriteName);
    return sprite;
}

std::shared_ptr<Sprite> AbstractPage::FindSpriteFromParent(const std::string& spriteName, bool global) {
    return m_ParentPage ? m_ParentPage->FindSprite(spriteName, global) : nullptr;
}

std::shared_ptr<Asset> AbstractPage::LoadPageRes(const std::string& resName) {
    if (!m_GlobalResLoader) m_GlobalResLoader = ResLoader::Allocate("AbstractPage");
    return m_GlobalResLoader->LoadSync(resName);
}

void AbstractPage::ReleasePageRes(const std::string& resName) {
    if (m_GlobalResLoader) m_GlobalResLoader->ReleaseRes(resName);
}

void AbstractPage::ReleaseAllGlobalRes() {
    if (m_GlobalResLoader) m_GlobalResLoader->Recycle2Cache();
}

AbstractPage* AbstractPage::GetPage(UIKey uiID) const {
    return UIMgr::S()->FindPanelPage(GetParentPanelID(), uiID);
}

void AbstractPage::AttachPage(UIKey uiID, Node* parent, PageListener listener, bool singleton) {
    UIMgr::S()->AttachPage(GetParentPanelID(), uiID, parent, std::move(listener), singleton);
}

void AbstractPage::OpenDependPanel(UIKey uiID, Args args) {
    UIMgr::S()->OpenDependPanel(GetParentPanelID(), uiID, nullptr, std::move(args));
}

void AbstractPage::OpenDependPanel(UIKey uiID, int sortIndexOffset, Args args) {
    UIMgr::S()->OpenDependPanel(GetParentPanelID(), uiID, nullptr, sortIndexOffset, std::move(args));
}

void AbstractPage::CloseDependPanel(UIKey uiID) {
    UIMgr::S()->CloseDependPanel(GetParentPanelID(), uiID);
}

void AbstractPage::OpenPage() {
    // The flag is set before OnOpen runs, so a request to open from inside that hook does nothing.
    if (std::exchange(m_HasOpen, true)) return;
    // Only the panel itself, which has no parent, is logged, not the pages inside it.
    m_IsOpenUnlogged = !m_ParentPage;
    ERunner::Run(&AbstractPage::OnOpen, this);
    LogOpenOnce();
}

void AbstractPage::LogOpenOnce() {
    if (std::exchange(m_IsOpenUnlogged, false)) UIMgr::S()->LogPanelOpen(uiName(), m_PanelEventLogType);
}

void AbstractPage::ClosePage() {
    // Cleared before the hooks run, so a second close, even from inside OnClose, returns here.
    if (!std::exchange(m_HasOpen, false)) return;
    // A page that closes inside `OnOpen` still reports its opening first.
    LogOpenOnce();
    // Bus events stop before OnClose, so none registered in OnOpen can arrive once that hook has
    // begun to tear things down.
    UnRegisterAllEvent();
    ERunner::Run(&AbstractPage::OnClose, this);
    if (!m_ParentPage) UIMgr::S()->LogPanelClose(uiName(), m_PanelEventLogType);
}

void AbstractPage::Bind(Fields& fields) {
    fields("m_ParentPage", m_ParentPage)("m_SpritesData", m_SpritesData)("m_PanelEventLogType", m_PanelEventLogType);
}

bool AbstractPage::OnMessage(std::string_view message) {
    if (message != "CloseSelfPanel") return false;
    CloseSelfPanel();
    return true;
}

void AbstractPage::OnCreate() {
    // The panel id must be set by now: with the initial -1 the page is not registered and gets no
    // view events. Registering comes before OnUIInit, so events sent from that hook already reach
    // the page.
    if (const int id = GetParentPanelID(); id > 0) {
        UIMgr::S()->uiEventSystem()->Register(id, {this, &AbstractPage::OnViewEventSent});
    }
    ERunner::Run(&AbstractPage::OnUIInit, this);
}

void AbstractPage::OnDestroy() {
    // On quitting, this returns before any use of the manager, and so neither OnClose nor
    // BeforDestroy runs from here.
    if (MonoSingleton::isApplicationQuit()) return;
    // A page destroyed while open is closed first, so OnClose comes before BeforDestroy; for a
    // closed page this does nothing. The loader goes last, so both hooks can still use the page's
    // resources.
    ClosePage();
    UIMgr::S()->uiEventSystem()->UnRegister(GetParentPanelID(), {this, &AbstractPage::OnViewEventSent});
    ERunner::Run(&AbstractPage::BeforDestroy, this);
    ReleaseAllGlobalRes();
}

void AbstractPage::OnViewEventSent(int, const Args& payload) {
    // SendViewEvent packs the event first and the sender's arguments second, as one element. That
    // is why `rest` holds a single Args, not the arguments themselves.
    if (payload.empty()) return;
    const auto event = payload[0].As<ViewEvent>();
    switch (event) {
        case ViewEvent::OnPanelOpen: OpenPage(); break;
        case ViewEvent::OnPanelClose: ClosePage(); break;
        case ViewEvent::OnParamUpdate: ERunner::Run(&AbstractPage::OnParamUpdate, this); break;
        case ViewEvent::OnSortingLayerUpdate: ERunner::Run(&AbstractPage::OnSortingLayerUpdate, this); break;
        // Events without a hook of their own still reach OnViewEvent below.
        default: break;
    }
    Args rest;
    rest.assign(payload.begin() + 1, payload.end());
    ERunner::Run(&AbstractPage::OnViewEvent, this, event, rest);
}

}  // namespace Dorvi
