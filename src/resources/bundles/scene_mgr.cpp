/*
 * Opens scenes by instantiating templates, built-in ones directly and bundled ones through a
 * loader. `m_CurrentLoader` serves the latest bundled load; a built-in load recycles it, and so
 * does a bundled one once `TakeLoaderFor` has found its bundle. The asynchronous forms run the
 * same `Open` in a later frame and report through the callback.
 */
#include "resources/bundles/scene_mgr.h"

#include "core/base/log.h"
#include "engine/scene/template.h"
#include "resources/bundles/asset_data_table.h"

namespace Dorvi {
namespace {

constexpr std::string_view kBuiltInFolder = "Resources/Scenes/";

/// `failure` is the error to log, in which {0} stands for the scene's name.
bool Open(std::string_view folder, const std::string& sceneName, LoadSceneMode mode, std::string_view failure) {
    try {
        const auto scene = Assets::Load<Template>(std::string(folder) + sceneName);
        // Comes after the load, so an exception there skips it and the open scenes remain.
        if (mode == LoadSceneMode::Single) Scene::Unload();
        scene->Instantiate();
        return true;
    } catch (const std::exception& exception) {
        Log::e(failure, sceneName);
        Log::e(exception);
        return false;
    }
}

}  // namespace

bool SceneMgr::LoadBuildInSceneSync(const std::string& sceneName, LoadSceneMode mode) {
    ReleaseCurrentLoader();
    return Open(kBuiltInFolder, sceneName, mode, "SceneManager LoadBuildInSceneSysn Failed! SceneName:{0}");
}

void SceneMgr::LoadBuildInSceneAsync(const std::string& sceneName, SceneListener callback, LoadSceneMode mode) {
    ReleaseCurrentLoader();
    StartRoutine(OpenBuiltInLater(sceneName, std::move(callback), mode));
}

// The name and callback are taken by value because the coroutine goes on after the caller has
// returned.
Routine SceneMgr::OpenBuiltInLater(std::string sceneName, SceneListener callback, LoadSceneMode mode) {
    co_await NextFrame();
    callback(sceneName,
             Open(kBuiltInFolder, sceneName, mode, "SceneManager LoadBuindInSceneAsync Not Done! SceneName:{0}"));
}

bool SceneMgr::LoadABSceneFromSync(const std::string& sceneName, LoadSceneMode mode) {
    if (!TakeLoaderFor(sceneName)) return false;
    m_CurrentLoader->LoadSync();
    const bool isOpen = Open({}, sceneName, mode, "SceneManager LoadABSceneFromSync Failed! SceneName:{0}");
    UnloadSceneAssetBundle(sceneName);
    return isOpen;
}

void SceneMgr::LoadABSceneAsync(const std::string& sceneName, SceneListener callback, LoadSceneMode mode) {
    // An unknown scene is reported within this call, before any frame has passed.
    if (!TakeLoaderFor(sceneName)) return callback(sceneName, false);
    m_CurrentLoader->LoadAsync();
    StartRoutine(OpenBundledWhenLoaded(sceneName, std::move(callback), mode));
}

Routine SceneMgr::OpenBundledWhenLoaded(std::string sceneName, SceneListener callback, LoadSceneMode mode) {
    // Its own reference, since `m_CurrentLoader` may pass to another load during the wait; once
    // this one tests false, the load has failed.
    const Ref<ResLoader> loader = m_CurrentLoader;
    do {
        co_await NextFrame();
    } while (loader && loader->progress() < 1);

    const bool isOpen = loader && Open({}, sceneName, mode, "SceneManager LoadABSceneAsync Not Done! SceneName:{0}");
    // Precedes the callback, which may start another load and so put a new loader in
    // `m_CurrentLoader`.
    if (loader) UnloadSceneAssetBundle(sceneName);
    callback(sceneName, isOpen);
}

std::string SceneMgr::GetSceneAssetBundleName(std::string_view sceneName) {
    return AssetDataTable::S()->ResolveBundleName(sceneName);
}

bool SceneMgr::AddSceneAB2Loader(std::string_view sceneName, ResLoader& loader) {
    const std::string bundle = GetSceneAssetBundleName(sceneName);
    return !bundle.empty() && loader.Add2Load(bundle);
}

void SceneMgr::UnloadSceneAssetBundle(std::string_view sceneName) {
    if (m_CurrentLoader) m_CurrentLoader->ReleaseRes(GetSceneAssetBundleName(sceneName));
}

bool SceneMgr::TakeLoaderFor(std::string_view sceneName) {
    const Ref<ResLoader> loader = ResLoader::Allocate("SceneMgr");
    // The new loader is filled before the current one is given up, so an unknown scene leaves a
    // running load alone.
    if (!AddSceneAB2Loader(sceneName, *loader)) {
        loader->Recycle2Cache();
        return false;
    }
    ReleaseCurrentLoader();
    m_CurrentLoader = loader;
    return true;
}

void SceneMgr::ReleaseCurrentLoader() {
    if (m_CurrentLoader) m_CurrentLoader->Recycle2Cache();
}

}  // namespace Dorvi
