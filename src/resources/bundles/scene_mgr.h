#pragma once

#include <string>
#include <string_view>

#include "core/base/mono_singleton.h"
#include "resources/loading/res_loader.h"

namespace Dorvi {

/// Whether a scene replaces every root that is not persistent, or joins them.
enum class LoadSceneMode { Single, Additive };

/// Opens scenes, which are templates in ".scene.json" files: built in under "Resources/Scenes/", or in a bundle. A
/// scene that fails to load leaves the open ones as they are.
class SceneMgr final : public TMonoSingleton<SceneMgr> {
public:
    using SceneListener = Callback<void(const std::string& sceneName, bool success)>;

    static constexpr TMonoSingletonAttribute kSingleton{"[Tools]/SceneMgr"};

    bool LoadBuildInSceneSync(const std::string& sceneName, LoadSceneMode mode = LoadSceneMode::Single);
    void LoadBuildInSceneAsync(const std::string& sceneName, SceneListener callback = nullptr,
                               LoadSceneMode mode = LoadSceneMode::Single);

    /// The bundle is released as soon as the scene is open. A load that the next one overtakes fails.
    bool LoadABSceneFromSync(const std::string& sceneName, LoadSceneMode mode = LoadSceneMode::Single);
    void LoadABSceneAsync(const std::string& sceneName, SceneListener callback = nullptr,
                          LoadSceneMode mode = LoadSceneMode::Single);

    /// Empty, with an error logged, when the asset table does not know the scene.
    static std::string GetSceneAssetBundleName(std::string_view sceneName);
    static bool AddSceneAB2Loader(std::string_view sceneName, ResLoader& loader);
    void UnloadSceneAssetBundle(std::string_view sceneName);

protected:
    void OnDestroy() override { ReleaseCurrentLoader(); }

private:
    bool TakeLoaderFor(std::string_view sceneName);
    void ReleaseCurrentLoader();
    Routine OpenBuiltInLater(std::string sceneName, SceneListener callback, LoadSceneMode mode);
    Routine OpenBundledWhenLoaded(std::string sceneName, SceneListener callback, LoadSceneMode mode);

    Ref<ResLoader> m_CurrentLoader;
};

}  // namespace Dorvi
