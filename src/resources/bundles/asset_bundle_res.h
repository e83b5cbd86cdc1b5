#pragma once

#include <vector>

#include "engine/assets/asset_bundle.h"
#include "resources/bundles/base_res.h"

namespace Dorvi {

/// A bundle of the asset table: the downloaded copy when there is one, else the shipped one.
class AssetBundleRes final : public PackedRes<AssetBundleRes> {
public:
    static std::shared_ptr<AssetBundleRes> Allocate(std::string_view name);
    /// How many bundles are loaded.
    static int activeCount() { return s_ActiveCount; }

    ~AssetBundleRes() override { AssetBundleRes::OnReleaseRes(); }

    /// Null unless ready.
    AssetBundle* assetBundle() const { return static_cast<AssetBundle*>(m_Asset.get()); }

    std::span<const std::string> GetDependResList() const override { return m_DependResList; }
    /// Whatever the flag, the assets that came out of a bundle last as long as somebody has them.
    bool UnloadImage(bool) override { return true; }

private:
    std::shared_ptr<Asset> Read() override;
    void OnReleaseRes() override;

    static inline int s_ActiveCount = 0;
    std::vector<std::string> m_DependResList;
};

}  // namespace Dorvi
