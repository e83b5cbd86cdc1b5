/*
 * Runs scene loads against a bundle with two scenes and one built-in scene, then looks scenes up
 * by name to see which are open. Requests go to the shared scene manager, and listeners append
 * their outcomes to a list that is compared once enough frames have run.
 */
#include "resources/bundles/scene_mgr.h"

#include "resources/bundles/asset_bundle_res.h"
#include "support/resources/resources_test.h"

namespace Dorvi {
namespace {

class SceneMgrTest : public Testing::ResourcesTest {
protected:
    SceneMgrTest() {
        AddBundle("levels", {{"Cave.scene.json", "{}"}, {"Lake.scene.json", "{}"}});
        AddAsset("Resources/Scenes/Menu.scene.json", "{}");
    }

    SceneMgr::SceneListener Note() {
        return
            [this](const std::string& name, bool success) { m_Heard.push_back(name + (success ? " ok" : " failed")); };
    }

    SceneMgr& m_Mgr = *SceneMgr::S();
    std::vector<std::string> m_Heard;
};

TEST_F(SceneMgrTest, ASceneReplacesOrJoinsTheOpenOnesAndItsBundleIsReleased) {
    EXPECT_TRUE(m_Mgr.LoadBuildInSceneSync("Menu"));
    EXPECT_TRUE(m_Mgr.LoadABSceneFromSync("Cave", LoadSceneMode::Additive));
    RunFrames();
    EXPECT_TRUE(Scene::Find("Menu") && Scene::Find("Cave"));

    // No mode is given here, so Lake replaces both open scenes, while the manager's own node under
    // [Tools] survives the change.
    m_Mgr.LoadABSceneAsync("Lake", Note());
    RunFrames(4);
    EXPECT_THAT(m_Heard, testing::ElementsAre("Lake ok"));
    EXPECT_TRUE(Scene::Find("Lake") && Scene::Find("[Tools]/SceneMgr"));
    EXPECT_FALSE(Scene::Find("Menu") || Scene::Find("Cave"));
    EXPECT_EQ(AssetBundleRes::activeCount(), 0);
}

TEST_F(SceneMgrTest, EveryLoadReportsAndAFailedOneChangesNothing) {
    ExpectError("Not Find AssetData For Asset:Moon");
    ExpectError("SceneManager LoadBuindInSceneAsync Not Done! SceneName:Void");
    ExpectException("Resources/Scenes/Void");
    m_Mgr.LoadBuildInSceneSync("Menu");
    m_Mgr.LoadABSceneAsync("Moon", Note());
    // Cave is in the bundle, yet with the Void request made before any frame has run it reports a
    // failure and stays closed.
    m_Mgr.LoadABSceneAsync("Cave", Note());
    m_Mgr.LoadBuildInSceneAsync("Void", Note());
    RunFrames(4);
    EXPECT_THAT(m_Heard, testing::ElementsAre("Moon failed", "Cave failed", "Void failed"));
    EXPECT_TRUE(Scene::Find("Menu"));
    EXPECT_FALSE(Scene::Find("Cave"));
}

}  // namespace
}  // namespace Dorvi
