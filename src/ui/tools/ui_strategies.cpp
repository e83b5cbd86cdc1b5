/*
 * Moves pooled UI between the visible and the hidden layer, and expands a loaded bundle into
 * requests for its assets. Both strategies act only on the objects passed to them.
 */
#include "ui/tools/ui_strategies.h"

#include <ranges>

#include "core/base/defines.h"
#include "engine/assets/asset_name.h"
#include "resources/bundles/asset_bundle_res.h"
#include "resources/loading/res_loader.h"
#include "ui/tools/ui_tools.h"

namespace Dorvi {

void UIPoolStrategy::OnAllocate(Node& obj) {
    UITools::SetGameObjectLayer(obj, LayerDefine::LAYER_UI);
}

void UIPoolStrategy::OnRecycle(Node& obj) {
    UITools::SetGameObjectLayer(obj, LayerDefine::LAYER_HIDE_UI);
}

void UILoaderStrategy::OnSyncLoadFinish(IResLoader& loader, AssetBundleRes& res) {
    // A resource that holds no bundle has nothing to expand, so the loader is left as it was.
    if (!res.assetBundle()) return;
    for (const std::string& path : std::views::reverse(res.assetBundle()->assetPaths())) {
        loader.Add2Load(AssetNameOf(path), nullptr, false);
    }
}

}  // namespace Dorvi
