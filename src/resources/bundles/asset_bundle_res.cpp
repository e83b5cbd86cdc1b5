/*
 * Opens bundles by name and counts those that are open. The dependencies are looked up in the
 * asset table at allocation, before anything is read.
 */
#include "resources/bundles/asset_bundle_res.h"

#include "core/base/log.h"
#include "resources/bundles/asset_data_table.h"
#include "resources/settings/project_path_config.h"

namespace Dorvi {

std::shared_ptr<AssetBundleRes> AssetBundleRes::Allocate(std::string_view name) {
    auto res = AllocateAs<AssetBundleRes>(name);
    res->m_DependResList = AssetDataTable::S()->GetAllDependenciesByUrl(ProjectPathConfig::AssetBundleName2Url(name));
    return res;
}

std::shared_ptr<Asset> AssetBundleRes::Read() {
    auto bundle = TryRead([this] { return AssetBundle::Open(ProjectPathConfig::AssetBundleName2Url(m_Name)); });
    if (bundle) {
        ++s_ActiveCount;
    } else {
        Log::e("Failed Load AssetBundle:{0}", m_Name);
    }
    return bundle;
}

// Emptying the pointer first makes a repeated call harmless to the count: the destructor comes
// here too, perhaps after an earlier release.
void AssetBundleRes::OnReleaseRes() {
    if (std::exchange(m_Asset, nullptr)) --s_ActiveCount;
}

}  // namespace Dorvi
