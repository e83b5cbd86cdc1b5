#pragma once

#include "resources/loading/abstract_res.h"
#include "resources/loading/res_loader_strategy.h"

namespace Dorvi {

/// A resource that is read from the package or the disk in one step. An asynchronous load takes that step in the
/// frame after it gets its place in the queue, unless a synchronous load overtakes it.
class BaseRes : public AbstractRes {
public:
    bool LoadSync() override;
    void LoadAsync() override;
    Routine StartIEnumeratorTask() override;

protected:
    /// Null, with the reason logged, when there is nothing to be had.
    virtual std::shared_ptr<Asset> Read() = 0;

    /// What `read` gives, or null with its exception logged.
    static std::shared_ptr<Asset> TryRead(const Callback<std::shared_ptr<Asset>()>& read);

private:
    bool FinishLoad();
};

/// The base of a kind that has a pool, and hooks of its own in a loader's strategy.
template <class Kind>
class PackedRes : public BaseRes {
public:
    void AcceptLoaderStrategySync(IResLoader& loader, IResLoaderStrategy& strategy) final {
        strategy.OnSyncLoadFinish(loader, static_cast<Kind&>(*this));
    }
    void AcceptLoaderStrategyAsync(IResLoader& loader, IResLoaderStrategy& strategy) final {
        strategy.OnAsyncLoadFinish(loader, static_cast<Kind&>(*this));
    }
    void Recycle2Cache() override { RecycleAs<Kind>(); }
};

}  // namespace Dorvi
