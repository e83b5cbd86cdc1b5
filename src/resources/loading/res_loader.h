#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/pools/object_pool.h"
#include "resources/loading/res.h"

namespace Dorvi {

/// What a strategy may do with the loader that it watches.
class IResLoader {
public:
    virtual ~IResLoader() = default;

    virtual bool Add2Load(std::string_view name, ResListener listener = nullptr, bool lastOrder = true) = 0;
    virtual void ReleaseAllRes() = 0;
    virtual void UnloadImage(bool flag) = 0;
};

/// Loads a group of resources for one owner and holds them until it is told to let go.
///
///     m_Loader = ResLoader::Allocate("Arena");
///     m_Loader->LoadSync<Template>("Ball")->Instantiate(&node());
///     ...
///     m_Loader->Recycle2Cache();  // m_Loader is null from here on
///
/// Every load ends, in success or failure. Listeners may run inside the call that caused them, and may do anything
/// to the loader, even recycle it.
class ResLoader final : public Object, public IResLoader, public Pooled<ResLoader> {
public:
    /// The loader lives until `Recycle2Cache`. The strategy must outlive it.
    static Ref<ResLoader> Allocate(std::string_view name = {}, IResLoaderStrategy* strategy = nullptr);
    static int activeResLoaderCount();
    static void DumpAllResLoaderState();

    const std::string& loaderName() const { return m_LoaderName; }
    /// Null for the default, which does nothing.
    void SetStrategy(IResLoaderStrategy* strategy);

    /// Holds the resource and queues it behind what it depends on, or before all else unless `lastOrder`. A held one
    /// whose load has failed is queued again. False when the name stands for nothing.
    bool Add2Load(std::string_view name, ResListener listener = nullptr, bool lastOrder = true) override;
    /// The last name is queued first.
    void Add2Load(std::span<const std::string> names);

    /// Loads what is queued, in order.
    void LoadSync();
    /// Adds one more first, and gives its asset. Null, with an error logged, when it can't be had.
    std::shared_ptr<Asset> LoadSync(std::string_view name);
    /// Null too when the asset is of another kind.
    template <class T>
    std::shared_ptr<T> LoadSync(std::string_view name) {
        return std::dynamic_pointer_cast<T>(LoadSync(name));
    }

    /// Loads what is queued over the next frames. `listener` replaces any earlier one, and runs when every load has
    /// ended: at once, when there is none.
    void LoadAsync(Action listener = nullptr);
    /// The same, keeping the listener there is.
    void DoLoadAsync();

    /// 1 only when every load has ended.
    float progress() const;
    bool IsAllResLoadSuccess() const;

    /// A resource that has not finished loading counts as failed.
    void ReleaseRes(std::string_view name);
    void ReleaseRes(std::span<const std::string> names);
    /// No listener hears of what was still loading. Does nothing while the application quits.
    void ReleaseAllRes() override;
    /// Drops the bundles and keeps the assets that came out of them.
    void UnloadImage(bool flag) override;
    void Dispose() { ReleaseAllRes(); }

    void Dump() const;
    void OnCacheReset() override;

private:
    using ResList = std::vector<Ref<IRes>>;

    /// An owner's listener, remembered so that it can be taken off its resource again.
    struct CallBackWrap {
        ResListener listener;
        Ref<IRes> res;
    };

    IRes* FindResInArray(std::string_view name) const;
    /// `dependents` is the chain that has led here, by which a cycle is cut.
    IRes* Hold(std::string_view name, bool lastOrder, ResList& dependents);
    void AddRes2Array(IRes& res, bool lastOrder);
    int loadingCount() const { return static_cast<int>(m_WaitLoadList.size() + m_StartedList.size()); }

    bool StartNextLoad();
    void OnResLoadFinish(bool result, IRes& res);
    void Complete();

    void Drop(IRes& res);
    void Unhold(IRes& res);
    /// Gives the records whose listeners had not been called yet.
    std::vector<CallBackWrap> RemoveCallback(IRes& res);
    void RemoveAllCallbacks();

    std::string m_LoaderName;
    IResLoaderStrategy* m_Strategy = nullptr;
    /// Everything held. What has not finished is also in one of the two lists that follow.
    ResList m_ResArray;
    ResList m_WaitLoadList;
    ResList m_StartedList;
    std::vector<CallBackWrap> m_CallbackRecardList;
    Action m_Listener;
    /// From the first asynchronous load that starts until the last has ended.
    bool m_IsLoadingAsync = false;
    bool m_IsInPass = false;
};

}  // namespace Dorvi
