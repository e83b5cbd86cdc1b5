/*
 * Loads a set of resources for one owner and holds a count on each until it is released.
 * `Add2Load` queues a resource and its dependencies; then `LoadSync` empties the queue in order,
 * while `LoadAsync` starts whatever has its dependencies ready and goes on from `OnResLoadFinish`
 * as loads end. A resource moves from the wait list to the started list and leaves that when its
 * load ends, but stays in the held array throughout. Callbacks may recycle the loader, so methods
 * that run them keep a `Ref` to it and test that before they go on.
 */
#include "resources/loading/res_loader.h"

#include <algorithm>
#include <cmath>
#include <ranges>

#include "core/base/e_runner.h"
#include "core/base/log.h"
#include "resources/loading/res_loader_strategy.h"
#include "resources/loading/res_mgr.h"

namespace Dorvi {
namespace {

/// A downloaded asset table could chain its bundles deeper than the stack goes.
constexpr size_t kMaxDependencyDepth = 64;

DefaultLoaderStrategy s_DefaultStrategy;
/// Owns the loaders that are out of their pool.
std::vector<std::shared_ptr<ResLoader>> s_ActiveLoaderList;

bool Contains(const std::vector<Ref<IRes>>& list, const IRes& res) {
    return std::ranges::any_of(list, [&](const IRes* entry) { return entry == &res; });
}

bool Erase(std::vector<Ref<IRes>>& list, const IRes& res) {
    return std::erase_if(list, [&](const IRes* entry) { return entry == &res; }) > 0;
}

}  // namespace

Ref<ResLoader> ResLoader::Allocate(std::string_view name, IResLoaderStrategy* strategy) {
    ResLoader& loader = *s_ActiveLoaderList.emplace_back(ObjectPool<ResLoader>::S()->Allocate());
    loader.m_LoaderName = name;
    loader.SetStrategy(strategy);
    return loader;
}

void ResLoader::OnCacheReset() {
    ReleaseAllRes();
    Retire();
    m_IsInPass = false;
    // Leaves the list only after its resources are let go, since the list is what owns a loader
    // that is out of its pool.
    std::erase_if(s_ActiveLoaderList, [this](const auto& loader) { return loader.get() == this; });
}

int ResLoader::activeResLoaderCount() {
    return static_cast<int>(s_ActiveLoaderList.size());
}

void ResLoader::SetStrategy(IResLoaderStrategy* strategy) {
    m_Strategy = strategy ? strategy : &s_DefaultStrategy;
}

bool ResLoader::Add2Load(std::string_view name, ResListener listener, bool lastOrder) {
    ResList dependents;
    IRes* res = Hold(name, lastOrder, dependents);
    if (!res) return false;
    if (listener) {
        // Remembered so that a release before the load ends can withdraw the listener.
        if (!res->isReady()) m_CallbackRecardList.push_back({listener, res});
        // Last of all, since the listener may run now and recycle this loader.
        res->RegisteResListener(std::move(listener));
    }
    return true;
}

void ResLoader::Add2Load(std::span<const std::string> names) {
    for (const std::string& name : names | std::views::reverse) Add2Load(name);
}

// A resource takes a single count from this loader, however often it is added. One whose load
// failed is held but in neither list, so adding it again queues it again.
IRes* ResLoader::Hold(std::string_view name, bool lastOrder, ResList& dependents) {
    if (name.empty()) {
        Log::e("Res Name Is Null.");
        return nullptr;
    }
    ResMgr* manager = ResMgr::S();
    IRes* res = manager ? manager->GetRes(name, true) : nullptr;
    if (!res || Contains(m_WaitLoadList, *res) || Contains(m_StartedList, *res)) return res;
    if (res->isReady() && Contains(m_ResArray, *res)) return res;
    // `dependents` is the chain above this resource. If A needs B and B needs A, the second A
    // stops here, and B and A are still queued once each. The chain may have 64 entries at this
    // point but not 65.
    if (Contains(dependents, *res) || dependents.size() > kMaxDependencyDepth) return nullptr;

    dependents.push_back(res);
    for (const std::string& dependency : res->GetDependResList()) Hold(dependency, true, dependents);
    dependents.pop_back();
    // Its dependencies were added at the end just before, so with `lastOrder` an A that needs B is
    // queued as B, A.
    AddRes2Array(*res, lastOrder);
    return res;
}

void ResLoader::AddRes2Array(IRes& res, bool lastOrder) {
    if (!Contains(m_ResArray, res)) {
        res.AddRef();
        m_ResArray.push_back(res);
    }
    if (!res.isReady()) m_WaitLoadList.insert(lastOrder ? m_WaitLoadList.end() : m_WaitLoadList.begin(), res);
}

IRes* ResLoader::FindResInArray(std::string_view name) const {
    for (IRes* res : m_ResArray) {
        if (res && res->name() == name) return res;
    }
    return nullptr;
}

void ResLoader::LoadSync() {
    const Ref<ResLoader> self = this;
    while (self && !m_WaitLoadList.empty()) {
        const Ref<IRes> res = m_WaitLoadList.front();
        m_WaitLoadList.erase(m_WaitLoadList.begin());
        // `LoadSync` is true only if this call made the resource ready, so the strategy isn't told
        // of a failure or of one that was ready before.
        if (res && res->LoadSync() && self) res->AcceptLoaderStrategySync(*this, *m_Strategy);
    }
    if (self) m_Strategy->OnAllTaskFinish(*this);
}

std::shared_ptr<Asset> ResLoader::LoadSync(std::string_view name) {
    // Works through all that waits in this loader, not just this name.
    Add2Load(name);
    LoadSync();
    if (const IRes* res = ResMgr::FindRes(name)) return res->asset();
    Log::e("Failed to Load Res:{0}", name);
    return nullptr;
}

void ResLoader::LoadAsync(Action listener) {
    // With nothing left to load, the listener can run before this returns.
    m_Listener = std::move(listener);
    DoLoadAsync();
}

void ResLoader::DoLoadAsync() {
    // A load that ends at once comes back here. The pass that started it sees what has changed.
    if (std::exchange(m_IsInPass, true)) return;
    const Ref<ResLoader> self = this;
    while (self && StartNextLoad()) {
    }
    // `OnCacheReset` has cleared the flag already, and a recycled loader may no longer be changed
    // from here.
    if (!self) return;
    m_IsInPass = false;
    if (loadingCount() == 0) Complete();
}

bool ResLoader::StartNextLoad() {
    // Also takes an entry that is gone or ready, to clear it from the list, and one that is
    // already loading for another loader, whose end this one then waits for.
    auto next = std::ranges::find_if(m_WaitLoadList, [](const IRes* res) {
        return !res || res->resState() != eResState::kWaiting || res->IsDependResLoadFinish();
    });
    const bool isBlocked = next == m_WaitLoadList.end();
    if (isBlocked) {
        // With nothing under way, what still waits depends on something that failed, is missing, or waits for it.
        if (m_WaitLoadList.empty() || !m_StartedList.empty()) return false;
        next = m_WaitLoadList.begin();
    }
    IRes* res = *next;
    m_WaitLoadList.erase(next);
    if (!res || res->isReady()) return true;

    m_IsLoadingAsync = true;
    m_StartedList.push_back(res);
    res->LoaderRegisteListener({this, &ResLoader::OnResLoadFinish});
    if (isBlocked) {
        Log::e("Can't load what {0} depends on", res->name());
    } else {
        ERunner::Run([res] { res->LoadAsync(); });
    }
    // Still listed means that no end was reported, and waiting means that none is coming. Failing
    // it calls `OnResLoadFinish`, which takes it off the list; otherwise the loader would wait for
    // it for ever.
    const bool hasNotStarted = Contains(m_StartedList, *res) && res->resState() == eResState::kWaiting;
    if (hasNotStarted) res->OnResLoadFaild();
    return true;
}

// The result doesn't matter here: a failed load also leaves the list and lets the rest go on.
void ResLoader::OnResLoadFinish(bool, IRes& res) {
    Erase(m_StartedList, res);
    const Ref<ResLoader> self = this;
    res.AcceptLoaderStrategyAsync(*this, *m_Strategy);
    if (self) DoLoadAsync();
}

void ResLoader::Complete() {
    // Taken out first, so that a callback can start a new `LoadAsync` with its own listener, and
    // so that this one still runs if the strategy recycles the loader.
    const Action listener = std::exchange(m_Listener, nullptr);
    // False when no load was started, and then the strategy is not told.
    if (std::exchange(m_IsLoadingAsync, false)) {
        m_CallbackRecardList.clear();
        m_Strategy->OnAllTaskFinish(*this);
    }
    listener();
}

float ResLoader::progress() const {
    if (loadingCount() == 0) return 1;
    // A failed resource counts as done. With four held, one of them half loaded and one still
    // waiting at 0, this comes to (2 + 0.5) / 4 = 0.625.
    auto done = static_cast<float>(std::ssize(m_ResArray) - loadingCount());
    for (const ResList* list : {&m_WaitLoadList, &m_StartedList}) {
        for (const IRes* res : *list) done += res ? res->progress() : 0;
    }
    // Stays below 1 until nothing is left to load, even if the unfinished ones all report 1.
    return std::min(done / static_cast<float>(m_ResArray.size()), std::nextafter(1.f, 0.f));
}

bool ResLoader::IsAllResLoadSuccess() const {
    return std::ranges::all_of(m_ResArray, [](const IRes* res) { return res && res->isReady(); });
}

void ResLoader::ReleaseRes(std::string_view name) {
    if (IRes* res = FindResInArray(name)) Drop(*res);
}

void ResLoader::ReleaseRes(std::span<const std::string> names) {
    const Ref<ResLoader> self = this;
    for (const std::string& name : names | std::views::reverse) {
        if (self) ReleaseRes(name);
    }
}

void ResLoader::UnloadImage(bool flag) {
    const Ref<ResLoader> self = this;
    // A copy, because `Drop` changes the array. Its listeners may release others too, hence the
    // second look at the array for each entry.
    const ResList held = m_ResArray;
    for (IRes* res : held | std::views::reverse) {
        if (self && res && Contains(m_ResArray, *res) && res->UnloadImage(flag)) Drop(*res);
    }
}

// Unlike `Drop`, this withdraws the listeners without telling them of a failure.
void ResLoader::ReleaseAllRes() {
    if (MonoSingleton::isApplicationQuit()) return;
    m_Listener = nullptr;
    m_IsLoadingAsync = false;
    m_WaitLoadList.clear();
    m_StartedList.clear();
    RemoveAllCallbacks();
    for (IRes* res : std::exchange(m_ResArray, {})) {
        if (res) Unhold(*res);
    }
}

void ResLoader::Drop(IRes& res) {
    const bool wasPending = Erase(m_WaitLoadList, res) || Erase(m_StartedList, res);
    const std::vector<CallBackWrap> records = RemoveCallback(res);
    Erase(m_ResArray, res);
    Unhold(res);
    if (!wasPending) return;

    const Ref<ResLoader> self = this;
    // These were withdrawn above, so they would hear nothing of a load that may still go on for
    // another holder.
    for (const CallBackWrap& record : records) ERunner::Run(record.listener, false, res);
    // The dropped one may be the last that the loader was waiting for, so this looks again and
    // completes if nothing is left.
    if (self && m_IsLoadingAsync) DoLoadAsync();
}

void ResLoader::Unhold(IRes& res) {
    // Withdrawn before the count falls, so that the end of a load still under way no longer
    // reaches this loader.
    res.LoaderUnRegisteListener({this, &ResLoader::OnResLoadFinish});
    res.SubRef();
    if (ResMgr* manager = ResMgr::S()) manager->SetResMapDirty();
}

std::vector<ResLoader::CallBackWrap> ResLoader::RemoveCallback(IRes& res) {
    std::vector<CallBackWrap> unheard;
    std::erase_if(m_CallbackRecardList, [&](const CallBackWrap& record) {
        if (record.res != &res) return false;
        // False for a listener that has been called already, which keeps `Drop` from calling it
        // twice.
        if (res.UnRegisteResListener(record.listener)) unheard.push_back(record);
        return true;
    });
    return unheard;
}

void ResLoader::RemoveAllCallbacks() {
    for (const CallBackWrap& record : std::exchange(m_CallbackRecardList, {})) {
        if (record.res) record.res->UnRegisteResListener(record.listener);
    }
}

void ResLoader::Dump() const {
    for (const IRes* res : m_ResArray) {
        if (res) Log::i(res->name());
    }
}

void ResLoader::DumpAllResLoaderState() {
    // Gathered into one text, so that the whole list is a single log entry.
    std::string text = fmt::format("## BEGIN DUMP ALL ResLoader State\n# ActiveCount:{}\n", activeResLoaderCount());
    for (const auto& loader : s_ActiveLoaderList) text += "    #LoaderName:" + loader->m_LoaderName + '\n';
    Log::i(text + "## END DUMP ALL ResLoader State");
}

}  // namespace Dorvi
