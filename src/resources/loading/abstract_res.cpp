/*
 * Runs the life of a resource: waiting, loading, ready, and back to waiting after a failure or a
 * release. A load ends in `SetResState` or `OnResLoadFaild`, which set the state first and then
 * tell the owners' listeners before the loaders'. Dependencies are kept by name and looked up in
 * `ResMgr` on each use, so one that it doesn't know counts as unfinished and is passed over when
 * holding.
 */
#include "resources/loading/abstract_res.h"

#include <algorithm>
#include <ranges>

#include "core/base/e_runner.h"
#include "resources/loading/res_loader_strategy.h"
#include "resources/loading/res_mgr.h"

namespace Dorvi {

float AbstractRes::progress() const {
    if (m_ResState == eResState::kLoading) return CalculateProgress();
    return isReady() ? 1 : 0;
}

bool AbstractRes::LoadSync() {
    // Only a waiting resource fails here; one that is loading or ready keeps its state, and its
    // listeners hear nothing.
    if (CheckLoadAble()) OnResLoadFaild();
    return false;
}

void AbstractRes::LoadAsync() {
    if (CheckLoadAble()) OnResLoadFaild();
}

Routine AbstractRes::StartIEnumeratorTask() {
    co_return;
}

void AbstractRes::PostToQueue() {
    ResMgr* manager = ResMgr::S();
    // Without a manager there is no queue to wait in, so the load fails now rather than staying in
    // loading.
    if (!manager) return OnResLoadFaild();
    SetResState(eResState::kLoading);
    manager->PostIEnumeratorTask(this);
}

bool AbstractRes::FailIfUnwanted() {
    if (refCount() > 0) return false;
    OnResLoadFaild();
    return true;
}

void AbstractRes::SetResState(eResState state) {
    m_ResState = state;
    if (isReady()) NotifyResEvent(true);
}

void AbstractRes::OnResLoadFaild() {
    // Waiting again before the listeners run, so that one of them may start a new load.
    m_ResState = eResState::kWaiting;
    NotifyResEvent(false);
}

void AbstractRes::Register(Listeners& listeners, ResListener listener) {
    if (!isReady()) return listeners.Add(std::move(listener));
    if (listener) ERunner::Run(listener, true, *this);
}

void AbstractRes::NotifyResEvent(bool result) {
    for (Listeners* listeners : {&m_ResListener, &m_LoaderListener}) {
        // Each leaves the list just before its call, so one that is added meanwhile stays for the next load.
        listeners->ForEach([&](const ResListener& listener) {
            listeners->Remove(listener);
            ERunner::Run(listener, result, *this);
        });
    }
}

bool AbstractRes::IsDependResLoadFinish() const {
    return std::ranges::all_of(GetDependResList(), [](const std::string& name) {
        const IRes* dependency = ResMgr::FindRes(name);
        return dependency && dependency->isReady();
    });
}

void AbstractRes::HoldDependRes() {
    for (const std::string& name : GetDependResList() | std::views::reverse) {
        if (IRes* dependency = ResMgr::FindRes(name)) dependency->AddRef();
    }
}

// Has to match one earlier `HoldDependRes`, since each call lowers the counts by one.
void AbstractRes::UnHoldDependRes() {
    for (const std::string& name : GetDependResList() | std::views::reverse) {
        if (IRes* dependency = ResMgr::FindRes(name)) dependency->SubRef();
    }
}

bool AbstractRes::ReleaseRes() {
    // The state stays loading, because the running load still has to end by itself. The listeners
    // leave their lists as they are told, so they don't hear that end as well.
    if (m_ResState == eResState::kLoading) {
        NotifyResEvent(false);
        return false;
    }
    m_ResListener.Clear();
    m_LoaderListener.Clear();
    if (isReady()) OnReleaseRes();
    m_ResState = eResState::kWaiting;
    return true;
}

void AbstractRes::OnZeroRef() {
    // A release during a load would tell the listeners of a failure, so the count may reach zero
    // without one. A kind can end such a load with `FailIfUnwanted`.
    if (m_ResState != eResState::kLoading) ReleaseRes();
}

void AbstractRes::AcceptLoaderStrategySync(IResLoader& loader, IResLoaderStrategy& strategy) {
    strategy.OnSyncLoadFinish(loader, static_cast<IRes&>(*this));
}

void AbstractRes::AcceptLoaderStrategyAsync(IResLoader& loader, IResLoaderStrategy& strategy) {
    strategy.OnAsyncLoadFinish(loader, static_cast<IRes&>(*this));
}

void AbstractRes::OnCacheReset() {
    Retire();
    ResetRefCount();
    m_Name.clear();
    m_ResListener.Clear();
    m_LoaderListener.Clear();
}

}  // namespace Dorvi
