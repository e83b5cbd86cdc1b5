// The manager's set-up, and the opening and finding of panels.

#include <algorithm>
#include <ranges>

#include "core/base/e_runner.h"
#include "engine/scene/fields.h"
#include "engine/scene/template.h"
#include "resources/loading/res_loader.h"
#include "resources/settings/project_path_config.h"
#include "ui/panels/manager/panel_info.h"
#include "ui/panels/registry/ui_data_table.h"

namespace Dorvi {
namespace {

bool IsValueInArray(const auto& ids, UIKey id) {
    // Each entry is compared as a UIKey, so plain int lists work as well.
    return std::ranges::any_of(ids, [id](UIKey listed) { return listed == id; });
}

/// Never counted as drawn above another panel: the toast, the mask, and the game's main and world panels (its ids 3
/// and 4), which lie under everything.
constexpr UIKey kNeverOnTop[] = {EngineUI::FloatMessagePanel, EngineUI::MaskPanel, 3, 4};

// Returns null when the template cannot be loaded; the caller logs that.
UIRoot* LoadUIRoot() {
    const Ref<ResLoader> loader = ResLoader::Allocate("UIMgr");
    const auto prefab = loader->LoadSync<Template>(ProjectPathConfig::uiRootPath());
    loader->Recycle2Cache();
    if (!prefab) return nullptr;

    Node& copy = prefab->Instantiate();
    copy.SetPersistent(true);
    return copy.GetComponent<UIRoot>();
}

}  // namespace

void UIMgr::OnSingletonInit() {
    // A root bound through the fields wins, then one in the scene, and only then is the template
    // loaded. Without any of them, LoadPanelInfo refuses each opening.
    if (!m_UIRoot) m_UIRoot = Scene::FindComponent<UIRoot>();
    if (!m_UIRoot) m_UIRoot = LoadUIRoot();
    if (!m_UIRoot) Log::e("Error:UIRoot Is Null.");
    EventSystem::S()->Register(EngineEventID::BackKeyDown, {this, &UIMgr::OnBackKeyDown});
}

void UIMgr::Bind(Fields& fields) {
    fields("m_UIRoot", m_UIRoot);
}

void UIMgr::OpenPanel(UIKey uiID, PanelType panelType, PanelListener listener, Args args) {
    const Record record = LoadPanelInfo(uiID);
    if (!record) return;
    // LoadPanelInfo has already refused a null root, so it can be used here unchecked.
    record->SetSortIndex(m_UIRoot->RequireNextPanelSortingOrder(panelType));
    // The panel becomes its own master, which keeps it open until ClosePanel withdraws that hold.
    // An open singleton comes through here again and takes the new place and arguments.
    record->AddMaster(record->panelID(), 0, std::move(args));
    RequestPanel(record, std::move(listener));
}

void UIMgr::OpenPanel(UIKey uiID, PanelListener listener, Args args) {
    OpenPanel(uiID, PanelType::Auto, std::move(listener), std::move(args));
}

void UIMgr::OpenPanel(UIKey uiID, Args args) {
    OpenPanel(uiID, PanelType::Auto, nullptr, std::move(args));
}

void UIMgr::OpenTopPanel(UIKey uiID, PanelListener listener, Args args) {
    OpenPanel(uiID, PanelType::Top, std::move(listener), std::move(args));
}

void UIMgr::OpenBottomPanel(UIKey uiID, PanelListener listener, Args args) {
    OpenPanel(uiID, PanelType::Bottom, std::move(listener), std::move(args));
}

void UIMgr::OpenDependPanel(int panelID, UIKey uiID, PanelListener listener, Args args) {
    OpenDependPanel(panelID, uiID, std::move(listener), 1, std::move(args));
}

void UIMgr::OpenDependPanel(int panelID, UIKey uiID, PanelListener listener, int sortIndexOffset, Args args) {
    // The master must be active, because its closing is what later takes it off the dependant's
    // list of masters.
    if (!FindRecord(panelID)) {
        Log::e("OpenDependPanel Not Find PanelID:{0}", panelID);
        return;
    }
    const Record record = LoadPanelInfo(uiID);
    if (!record) return;
    record->AddMaster(panelID, sortIndexOffset, std::move(args));
    RequestPanel(record, std::move(listener));
}

// Picks the record for an opening: a cached one first, then the open one of a singleton, else a
// new one. For a kind that is no singleton, with one open and one cached, the first call reuses
// the cached record and the next makes a third with a new id. Returns null for an unknown id or a
// missing root.
UIMgr::Record UIMgr::LoadPanelInfo(UIKey uiID) {
    const UIData* data = UIDataTable::Get(uiID);
    if (!data) {
        Log::e("Failed to OpenPanel, Not Find UIData for UIID:{0}", uiID.value);
        return nullptr;
    }
    if (!m_UIRoot) {
        Log::e("Error:UIRoot Is Null.");
        return nullptr;
    }
    // Goes first, so that a record whose panel is lost is not handed out below.
    ForgetLostPanels();

    Record record = FindLast(m_CachedPanelList, uiID);
    if (record) {
        std::erase(m_CachedPanelList, record);
    } else if (Record open = FindLast(m_ActivePanelInfoList, uiID); open && data->isSingleton()) {
        // Already on the active list, so it must not be pushed a second time.
        return open;
    } else {
        record = std::make_shared<PanelInfo>(*this, *data, nextPanelID());
    }
    m_ActivePanelInfoList.push_back(record);
    m_IsPanelInfoListChange = true;
    return record;
}

void UIMgr::RequestPanel(const Record& record, PanelListener listener) {
    SetPanelSortingOrderDirty();
    // Added before the load is asked for, so that the listener is in place however soon the load
    // ends.
    record->AddOpenCallback(std::move(listener));
    record->LoadPanelResAsync();
}

void UIMgr::CollectDynamicResource(const UIData& data, ResLoader& loader, const Args& args) {
    // Optional: a panel class without this function adds nothing to the load.
    const auto listResources = data.panelClassType().listResources;
    if (listResources) ERunner::Run([&] { loader.Add2Load(listResources(args)); });
}

Node& UIMgr::InstantiateUIPrefab(const Node& prefab) const {
    Node& copy = prefab.Instantiate(&m_UIRoot->hideRoot());
    // The copy is handed back inactive under the hide root; showing it is left to later steps.
    copy.SetActive(false);
    return copy;
}

// Searches active records only. The id of a closed or cached panel gives null, and that is how the
// manager tells that a panel is no longer open.
UIMgr::Record UIMgr::FindRecord(int panelID) const {
    const auto found = std::ranges::find(m_ActivePanelInfoList, panelID, &PanelInfo::panelID);
    return found == m_ActivePanelInfoList.end() ? nullptr : *found;
}

// Searches from the back, so that of several records of one kind the one nearest the end is taken.
UIMgr::Record UIMgr::FindLast(const std::vector<Record>& records, UIKey uiID) {
    const auto found = std::ranges::find(records.rbegin(), records.rend(), uiID.value, &PanelInfo::uiID);
    return found == records.rend() ? nullptr : *found;
}

bool UIMgr::IsActive(const PanelInfo& record) const {
    return FindRecord(record.panelID()) != nullptr;
}

AbstractPanel* UIMgr::FindAnyPanel(UIKey uiID) const {
    const Record record = FindLast(m_ActivePanelInfoList, uiID);
    // Unlike activePanels, this does not ask whether the record is ready.
    return record ? record->abstractPanel() : nullptr;
}

int UIMgr::FindTopPanel(std::span<const int> filter, bool white) const {
    for (const Record& record : std::views::reverse(m_ActivePanelInfoList)) {
        // With white the filter lists the ids to accept, without it the ids to skip. If 3 lies
        // above 9 and the filter is {3, 4}, white gives 3 and its opposite gives 9. An empty
        // filter accepts the last record, and -1 means no match.
        if (filter.empty() || IsValueInArray(filter, record->uiID()) == white) return record->uiID();
    }
    return -1;
}

bool UIMgr::HasTopPanelInPanel(UIKey uiID, std::initializer_list<UIKey> ignored) const {
    const AbstractPanel* reference = FindAnyPanel(uiID);
    if (!reference) return false;
    return std::ranges::any_of(activePanels(), [&](const AbstractPanel* panel) {
        const UIKey id = panel->uiID();
        if (IsValueInArray(kNeverOnTop, id) || IsValueInArray(ignored, id)) return false;
        // Strictly greater, so the reference panel does not count as lying above itself.
        return panel->hasOpen() && panel->maxSortingOrder() > reference->maxSortingOrder();
    });
}

std::vector<AbstractPanel*> UIMgr::activePanels() const {
    std::vector<AbstractPanel*> panels;
    for (const Record& record : m_ActivePanelInfoList) {
        if (record->isReady()) panels.push_back(record->abstractPanel());
    }
    return panels;
}

void UIMgr::SetPanelEventLogger(IPanelEventLogger* logger) {
    // The logger must also be an Object: the cast is to a reference and throws std::bad_cast
    // otherwise. Null removes the logger.
    m_PanelEventLogger = logger ? Ref(logger, dynamic_cast<const Object&>(*logger)) : nullptr;
}

void UIMgr::LogPanelOpen(const std::string& panelName, PanelEventLogType type) {
    // Panels of type None are not logged, and without a logger the call does nothing.
    if (type != PanelEventLogType::None && m_PanelEventLogger) m_PanelEventLogger->LogPanelOpen(panelName, type);
}

void UIMgr::LogPanelClose(const std::string& panelName, PanelEventLogType type) {
    if (type != PanelEventLogType::None && m_PanelEventLogger) m_PanelEventLogger->LogPanelClose(panelName, type);
}

}  // namespace Dorvi
