#pragma once

namespace Dorvi {

class AssetBundleRes;
class AssetRes;
class InternalRes;
class IRes;
class IResLoader;

/// Watches a loader's work, with a hook for each kind of resource. After a synchronous load it hears only of a
/// success; after an asynchronous one, of a failure too.
class IResLoaderStrategy {
public:
    virtual ~IResLoaderStrategy() = default;

    virtual void OnAllTaskFinish(IResLoader& loader) = 0;

    virtual void OnSyncLoadFinish(IResLoader& loader, IRes& res) = 0;
    virtual void OnSyncLoadFinish(IResLoader& loader, AssetBundleRes& res) = 0;
    virtual void OnSyncLoadFinish(IResLoader& loader, AssetRes& res) = 0;
    virtual void OnSyncLoadFinish(IResLoader& loader, InternalRes& res) = 0;

    virtual void OnAsyncLoadFinish(IResLoader& loader, IRes& res) = 0;
    virtual void OnAsyncLoadFinish(IResLoader& loader, AssetBundleRes& res) = 0;
    virtual void OnAsyncLoadFinish(IResLoader& loader, AssetRes& res) = 0;
    virtual void OnAsyncLoadFinish(IResLoader& loader, InternalRes& res) = 0;
};

/// A base for strategies that care about only some of the hooks.
class AbstractResLoaderStrategy : public IResLoaderStrategy {
public:
    void OnAllTaskFinish(IResLoader&) override {}

    void OnSyncLoadFinish(IResLoader&, IRes&) override {}
    void OnSyncLoadFinish(IResLoader&, AssetBundleRes&) override {}
    void OnSyncLoadFinish(IResLoader&, AssetRes&) override {}
    void OnSyncLoadFinish(IResLoader&, InternalRes&) override {}

    void OnAsyncLoadFinish(IResLoader&, IRes&) override {}
    void OnAsyncLoadFinish(IResLoader&, AssetBundleRes&) override {}
    void OnAsyncLoadFinish(IResLoader&, AssetRes&) override {}
    void OnAsyncLoadFinish(IResLoader&, InternalRes&) override {}
};

class DefaultLoaderStrategy final : public AbstractResLoaderStrategy {};

}  // namespace Dorvi
