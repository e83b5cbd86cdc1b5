/*
 * Keeps resources in a dictionary by name and runs loading tasks as coroutines, a limited number
 * at a time. GetRes finds or creates an entry, and a later OnUpdate sweeps out unheld ones once
 * the dirty flag is set. Posted tasks wait in a queue; each one that ends frees its place and
 * starts the next.
 */
#include "resources/loading/res_mgr.h"

#include "core/base/e_runner.h"
#include "core/base/log.h"
#include "core/debug/time_debugger.h"
#include "resources/bundles/asset_bundle_res.h"
#include "resources/bundles/asset_table_reload.h"
#include "resources/loading/res_factory.h"

namespace Dorvi {

// Defined here, where TimeDebugger is a complete type, because destroying the unique_ptr to it
// needs the full definition.
ResMgr::ResMgr() = default;
ResMgr::~ResMgr() = default;

void ResMgr::InitResMgr() {
    Log::i("Init[ResMgr]");
    ReloadABTable();
}

void ResMgr::ReloadABTable() {
    ReloadAssetTable();
}

IRes* ResMgr::FindRes(std::string_view name) {
    ResMgr* manager = S();
    return manager ? manager->GetRes(name) : nullptr;
}

IRes* ResMgr::GetRes(std::string_view name, bool createNew) {
    if (const auto found = m_ResDictionary.find(name); found != m_ResDictionary.end()) return found->second.get();
    std::shared_ptr<IRes> res = createNew ? ResFactory::Create(name) : nullptr;
    // A failed creation registers nothing, so the sweep can dereference each entry without a null
    // test. The pointer returned is borrowed: the entry can go in a later sweep unless a reference
    // is held.
    return res ? m_ResDictionary.emplace(name, std::move(res)).first->second.get() : nullptr;
}

void ResMgr::OnUpdate() {
    // The flag is cleared before the sweep, so a request made while it runs survives for the next
    // frame.
    if (std::exchange(m_IsResMapDirty, false)) RemoveUnusedRes();
}

void ResMgr::RemoveUnusedRes() {
    std::erase_if(m_ResDictionary, [](const auto& entry) {
        IRes& res = *entry.second;
        // ReleaseRes is tried only on a resource that is neither held nor loading. If it refuses,
        // the entry stays until a later request brings another sweep.
        if (res.refCount() > 0 || res.resState() == eResState::kLoading || !res.ReleaseRes()) return false;
        res.Recycle2Cache();
        return true;
    });
}

void ResMgr::PostIEnumeratorTask(IEnumeratorTask* task) {
    if (!task) return;
    m_IEnumeratorTaskStack.emplace_back(task);
    TryStartNextIEnumeratorTask();
}

void ResMgr::TryStartNextIEnumeratorTask() {
    if (m_IEnumeratorTaskStack.empty() || m_CurrentCoroutineCount >= m_MaxCoroutineCount) return;
    const Ref<IEnumeratorTask> task = m_IEnumeratorTaskStack.front();
    m_IEnumeratorTaskStack.pop_front();
    // Counted before the start, since a task that ends on its first step gives its place back at
    // once. With 8 running a ninth waits; one ending makes it 7, and the ninth brings it back to
    // 8.
    ++m_CurrentCoroutineCount;
    StartRoutine(RunIEnumeratorTask(task));
}

Routine ResMgr::RunIEnumeratorTask(Ref<IEnumeratorTask> task) {
    Routine routine = task ? task->StartIEnumeratorTask() : Routine();
    const auto step = [&routine] { routine.Step(); };
    while (task && ERunner::Run(step) && !routine.done()) co_await NextFrame();
    OnIEnumeratorTaskFinish();
}

void ResMgr::OnIEnumeratorTaskFinish() {
    --m_CurrentCoroutineCount;
    TryStartNextIEnumeratorTask();
}

void ResMgr::PostEnumeratorTask(const EnumeratorTask& task) {
    if (task) StartRoutine(task());
}

void ResMgr::PostIEnumerator(Routine routine) {
    StartRoutine(std::move(routine));
}

TimeDebugger& ResMgr::timeDebugger() {
    if (!m_TimeDebugger) m_TimeDebugger = std::make_unique<TimeDebugger>("#Res");
    return *m_TimeDebugger;
}

void ResMgr::Dump() const {
    std::string text =
        fmt::format("## BEGIN DUMP ALL AssetBundle State\n# ActiveCount:{}\n", AssetBundleRes::activeCount());
    for (const auto& [name, res] : m_ResDictionary) {
        if (dynamic_cast<const AssetBundleRes*>(res.get())) text += "    #ABName:" + name + '\n';
    }
    Log::i(text + "## END DUMP ALL AssetBundle State");
}

}  // namespace Dorvi
