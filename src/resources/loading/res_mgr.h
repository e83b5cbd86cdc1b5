#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "core/base/mono_singleton.h"
#include "resources/loading/res.h"

namespace Dorvi {

class TimeDebugger;

/// Owns every resource under its exact name, sweeps away those that nobody holds, and runs the queue that limits how
/// many load at a time. Owners go through a `ResLoader`.
class ResMgr final : public TMonoSingleton<ResMgr>, public IEnumeratorTaskMgr {
public:
    using EnumeratorTask = Callback<Routine()>;

    static constexpr TMonoSingletonAttribute kSingleton{"[Tools]/ResMgr"};

    ResMgr();
    ~ResMgr() override;

    /// Reads the asset tables. Until then only names with a prefix, such as "Resources/", can be loaded.
    void InitResMgr();
    /// Reads the shipped asset tables and then the downloaded ones, which replace those that are not newer.
    void ReloadABTable();

    /// Null when the resource is not registered and is not to be created, or can't be.
    IRes* GetRes(std::string_view name, bool createNew = false);
    template <class Kind>
    Kind* GetRes(std::string_view name) {
        return dynamic_cast<Kind*>(GetRes(name));
    }
    /// A registered resource, or null. Safe while the application quits, when there may be no manager.
    static IRes* FindRes(std::string_view name);
    /// The asset of a resource that is loaded already.
    template <class T>
    std::shared_ptr<T> GetAsset(std::string_view name) {
        const IRes* res = GetRes(name);
        return res ? res->assetAs<T>() : nullptr;
    }
    int totalResCount() const { return static_cast<int>(m_ResDictionary.size()); }

    /// Asks for a sweep in the next frame.
    void SetResMapDirty() { m_IsResMapDirty = true; }

    /// Tasks start in the order posted; where a place is free, inside this call.
    void PostIEnumeratorTask(IEnumeratorTask* task) override;
    /// These start at once, outside the queue.
    void PostEnumeratorTask(const EnumeratorTask& task);
    void PostIEnumerator(Routine routine);

    TimeDebugger& timeDebugger();
    void Dump() const;

private:
    static constexpr int m_MaxCoroutineCount = 8;

    void OnUpdate() override;
    void RemoveUnusedRes();

    void TryStartNextIEnumeratorTask();
    Routine RunIEnumeratorTask(Ref<IEnumeratorTask> task);
    void OnIEnumeratorTaskFinish();

    std::map<std::string, std::shared_ptr<IRes>, std::less<>> m_ResDictionary;
    bool m_IsResMapDirty = false;
    std::deque<Ref<IEnumeratorTask>> m_IEnumeratorTaskStack;
    int m_CurrentCoroutineCount = 0;
    std::unique_ptr<TimeDebugger> m_TimeDebugger;
};

}  // namespace Dorvi
