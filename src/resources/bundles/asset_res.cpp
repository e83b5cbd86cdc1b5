/*
 * Links an asset or scene to the bundle that holds it. `Allocate` looks the bundle's name up once,
 * `GetDependResList` reports it as the dependency, and `FindBundle` later fetches the bundle by
 * that name from `ResMgr`, which must have it loaded by then.
 */
#include "resources/bundles/asset_res.h"

#include "core/base/log.h"
#include "resources/bundles/asset_bundle_res.h"
#include "resources/bundles/asset_data_table.h"
#include "resources/loading/res_mgr.h"

namespace Dorvi {

std::shared_ptr<AssetRes> AssetRes::Allocate(std::string_view name) {
    auto res = AllocateAs<AssetRes>(name);
    res->m_AssetBundleName = AssetDataTable::S()->ResolveBundleName(name);
    return res;
}

std::span<const std::string> AssetRes::GetDependResList() const {
    // A view of the member itself, so it holds no longer than this object; an unknown asset gives
    // a span of length 0.
    return {&m_AssetBundleName, m_AssetBundleName.empty() ? 0u : 1u};
}

AssetBundle* AssetRes::FindBundle() const {
    const auto* res = dynamic_cast<const AssetBundleRes*>(ResMgr::FindRes(m_AssetBundleName));
    if (res && res->assetBundle()) return res->assetBundle();
    Log::e("Failed to Load Asset, Not Find AssetBundleImage:{0}", m_AssetBundleName);
    return nullptr;
}

std::shared_ptr<Asset> AssetRes::Read() {
    const AssetBundle* bundle = FindBundle();
    if (!bundle) return nullptr;
    auto asset = TryRead([&] { return bundle->LoadAsset(m_Name); });
    if (!asset) Log::e("Failed Load Asset:{0}", m_Name);
    return asset;
}

std::shared_ptr<SceneRes> SceneRes::Allocate(std::string_view name) {
    auto res = AllocateAs<SceneRes>(name);
    res->m_AssetBundleName = AssetDataTable::S()->ResolveBundleName(name);
    return res;
}

bool SceneRes::LoadSync() {
    if (!CheckLoadAble()) return false;
    // Reads nothing: finding the bundle is enough, and `LoadAsync` therefore also ends within its
    // call.
    if (!FindBundle()) {
        OnResLoadFaild();
        return false;
    }
    SetResState(eResState::kReady);
    return true;
}

}  // namespace Dorvi
