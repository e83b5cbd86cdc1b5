#pragma once

#include "resources/loading/res_loader_strategy.h"
#include "resources/pools/game_object_pool_strategy.h"

namespace Dorvi {

/// Keeps pooled UI out of sight by its layer, so that it stays active while it waits.
class UIPoolStrategy final : public TSingleton<UIPoolStrategy>, public IGameObjectPoolStrategy {
public:
    void ProcessContainer(Node& container) override { OnRecycle(container); }
    void OnAllocate(Node& obj) override;
    void OnRecycle(Node& obj) override;
};

/// Makes a loader that was asked for a bundle load every asset in it too.
class UILoaderStrategy final : public TSingleton<UILoaderStrategy>, public AbstractResLoaderStrategy {
public:
    using AbstractResLoaderStrategy::OnAsyncLoadFinish;
    using AbstractResLoaderStrategy::OnSyncLoadFinish;

    void OnSyncLoadFinish(IResLoader& loader, AssetBundleRes& res) override;
    void OnAsyncLoadFinish(IResLoader& loader, AssetBundleRes& res) override { OnSyncLoadFinish(loader, res); }
};

}  // namespace Dorvi
