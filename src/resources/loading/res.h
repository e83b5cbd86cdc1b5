#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/pools/cache_able.h"
#include "engine/assets/asset.h"
#include "engine/base/callback.h"
#include "engine/base/ref.h"
#include "resources/loading/enumerator_task.h"
#include "resources/loading/ref_counter.h"

namespace Dorvi {

class IRes;
class IResLoader;
class IResLoaderStrategy;

enum class eResState : int16_t { kWaiting = 0, kLoading = 1, kReady = 2, kDisposing = 4 };

/// Hears once how a load ended.
using ResListener = Callback<void(bool success, IRes& res)>;

/// Anything that is loaded by name. `ResMgr` owns it; a holder keeps a `Ref` to it and one count on it. It lets go
/// of its asset with its last count.
class IRes : public IEnumeratorTask, public RefCounter, public ICacheType {
public:
    virtual const std::string& name() const = 0;
    virtual eResState resState() const = 0;
    bool isReady() const { return resState() == eResState::kReady; }
    /// From 0 to 1.
    virtual float progress() const = 0;

    /// Null unless ready.
    virtual const std::shared_ptr<Asset>& asset() const = 0;
    /// Null too when the asset is of another kind.
    template <class T>
    std::shared_ptr<T> assetAs() const {
        return std::dynamic_pointer_cast<T>(asset());
    }
    /// A result that is no asset, such as a downloaded text.
    virtual std::optional<std::string_view> rawAsset() const = 0;

    /// A ready resource calls the listener at once. Owners' listeners hear before those of loaders.
    virtual void RegisteResListener(ResListener listener) = 0;
    /// False when the listener was not waiting.
    virtual bool UnRegisteResListener(const ResListener& listener) = 0;
    virtual void LoaderRegisteListener(ResListener listener) = 0;
    virtual void LoaderUnRegisteListener(const ResListener& listener) = 0;

    /// True when this call made the resource ready.
    virtual bool LoadSync() = 0;
    virtual void LoadAsync() = 0;
    /// Goes back to waiting and tells the listeners that the load has failed.
    virtual void OnResLoadFaild() = 0;

    /// The names of what must be ready first.
    virtual std::span<const std::string> GetDependResList() const = 0;
    virtual bool IsDependResLoadFinish() const = 0;

    /// True for a resource that only carries others, and that a loader can drop once those are loaded.
    virtual bool UnloadImage(bool flag) = 0;
    /// Lets go of the asset, whoever holds the resource. During a load it can't: the listeners are told of a failure
    /// and the result is false.
    virtual bool ReleaseRes() = 0;

    /// Each calls the strategy's hook for the resource's own kind.
    virtual void AcceptLoaderStrategySync(IResLoader& loader, IResLoaderStrategy& strategy) = 0;
    virtual void AcceptLoaderStrategyAsync(IResLoader& loader, IResLoaderStrategy& strategy) = 0;
};

}  // namespace Dorvi
