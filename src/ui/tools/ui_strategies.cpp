#include "ui/tools/ui_strategies.h"

#include <ranges>

#include "core/base/defines.h"
#include "core/files/path_helper.h"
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
    if (!res.assetBundle()) return;
    const std::vector<std::string> paths = res.assetBundle()->assetPaths();
    for (const std::string& path : std::views::reverse(paths)) {
        // An asset's suffix may have several parts.
        const std::string file = PathHelper::FullAssetPath2Name(path);
        loader.Add2Load(file.substr(0, file.find('.')), nullptr, false);
    }
}

}  // namespace Dorvi
