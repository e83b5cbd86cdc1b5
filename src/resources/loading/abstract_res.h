#pragma once

#include <memory>
#include <string>

#include "core/pools/object_pool.h"
#include "engine/base/event.h"
#include "resources/loading/res.h"

namespace Dorvi {

/// The state, listeners and dependencies that all kinds of resource share. A kind overrides the loading, and ends
/// every load with `SetResState(kReady)` or `OnResLoadFaild`.
class AbstractRes : public IRes, public ICacheAble, public std::enable_shared_from_this<AbstractRes> {
public:
    explicit AbstractRes(std::string name = {}) : m_Name(std::move(name)) {}

    const std::string& name() const final { return m_Name; }
    eResState resState() const final { return m_ResState; }
    float progress() const final;
    const std::shared_ptr<Asset>& asset() const final { return m_Asset; }
    std::optional<std::string_view> rawAsset() const override { return std::nullopt; }

    void RegisteResListener(ResListener listener) final { Register(m_ResListener, std::move(listener)); }
    bool UnRegisteResListener(const ResListener& listener) final { return m_ResListener.Remove(listener); }
    void LoaderRegisteListener(ResListener listener) final { Register(m_LoaderListener, std::move(listener)); }
    void LoaderUnRegisteListener(const ResListener& listener) final { m_LoaderListener.Remove(listener); }

    /// These two fail, for kinds that can't be loaded that way.
    bool LoadSync() override;
    void LoadAsync() override;
    void OnResLoadFaild() final;

    std::span<const std::string> GetDependResList() const override { return {}; }
    bool IsDependResLoadFinish() const final;

    bool UnloadImage(bool) override { return false; }
    bool ReleaseRes() final;

    void AcceptLoaderStrategySync(IResLoader& loader, IResLoaderStrategy& strategy) override;
    void AcceptLoaderStrategyAsync(IResLoader& loader, IResLoaderStrategy& strategy) override;

    Routine StartIEnumeratorTask() override;
    void Recycle2Cache() override {}
    void OnCacheReset() override;

protected:
    /// For a kind's `Allocate` and `Recycle2Cache`.
    template <class Kind>
    static std::shared_ptr<Kind> AllocateAs(std::string_view name) {
        std::shared_ptr<Kind> res = ObjectPool<Kind>::S()->Allocate();
        res->m_Name = name;
        return res;
    }
    template <class Kind>
    void RecycleAs() {
        ObjectPool<Kind>::S()->Recycle(std::static_pointer_cast<Kind>(shared_from_this()));
    }

    bool CheckLoadAble() const { return m_ResState == eResState::kWaiting; }
    /// `kReady` tells the listeners.
    void SetResState(eResState state);
    /// Starts loading and waits for a place in the loading queue, where `StartIEnumeratorTask` takes over.
    void PostToQueue();
    /// Fails the load when nobody holds the resource any more. True if so.
    bool FailIfUnwanted();

    /// Keep what this depends on from being freed meanwhile.
    void HoldDependRes();
    void UnHoldDependRes();

    virtual float CalculateProgress() const { return 0; }
    virtual void OnReleaseRes() { m_Asset = nullptr; }
    void OnZeroRef() override;

    std::string m_Name;
    std::shared_ptr<Asset> m_Asset;

private:
    using Listeners = Event<bool, IRes&>;

    void Register(Listeners& listeners, ResListener listener);
    void NotifyResEvent(bool result);

    eResState m_ResState = eResState::kWaiting;
    Listeners m_ResListener;
    Listeners m_LoaderListener;
};

}  // namespace Dorvi
