#pragma once

#include "resources/bundles/base_res.h"

namespace Engine {
class AssetBundle;
}

namespace Dorvi {

/// An asset inside a bundle, on which it depends.
class AssetRes : public PackedRes<AssetRes> {
public:
    static std::shared_ptr<AssetRes> Allocate(std::string_view name);

    /// Empty when the asset table does not know the asset.
    const std::string& assetBundleName() const { return m_AssetBundleName; }

    std::span<const std::string> GetDependResList() const override;

protected:
    /// Null, with an error logged, unless the bundle is loaded.
    AssetBundle* FindBundle() const;

    std::string m_AssetBundleName;

private:
    std::shared_ptr<Asset> Read() override;
};

/// A scene inside a bundle. It has no asset: it is ready as soon as its bundle is, and `SceneMgr` opens it.
class SceneRes final : public AssetRes {
public:
    static std::shared_ptr<SceneRes> Allocate(std::string_view name);

    bool LoadSync() override;
    void LoadAsync() override { LoadSync(); }
    void Recycle2Cache() override { RecycleAs<SceneRes>(); }
};

}  // namespace Dorvi
