/*
 * Checks how sprites and shaders are found by name: in a handler over several sets, through a
 * loader, by a component that fills the renderer beside it, and among the shaders that the holder
 * has loaded. The fixture serves two sprites from one bundle. Tests run frames where loading is
 * asynchronous and look at the result at once where it isn't.
 */
#include "engine/render/sprite_renderer.h"
#include "resources/loading/res_holder.h"
#include "resources/loading/res_mgr.h"
#include "resources/sprites/async_sprite_renderer.h"
#include "resources/sprites/shader_finder.h"
#include "resources/sprites/sprite_extensions.h"
#include "resources/sprites/sprites_data.h"
#include "support/engine/pictures.h"
#include "support/resources/resources_test.h"

namespace Dorvi {
namespace {

class SpritesTest : public Testing::ResourcesTest {
protected:
    // The body may use m_File although it is declared below, because members are initialised
    // before the body runs. Both sprites share one picture, so tests tell them apart by name or by
    // pointer.
    SpritesTest() { AddBundle("dots", {{"RedDot.sprite", m_File}, {"BlueDot.sprite", m_File}}); }

    const std::string m_File = Testing::SpriteFile({}, Testing::Filled(1, 1, {}));
};

TEST_F(SpritesTest, TheLaterSetWinsAndAddingKeepsASetsOwnList) {
    AddAsset("Dots.data.json", R"({"class": "SpritesData", "m_SpriteList": ["RedDot", null]})");
    const auto first = Assets::Load<SpritesData>("Dots");
    first->AddSprite(Assets::Load<Sprite>("BlueDot"));
    const auto otherBlue = std::make_shared<Sprite>(m_File);
    otherBlue->SetName("BlueDot");
    const auto second = std::make_shared<SpritesData>();
    second->AddSprite(otherBlue);

    SpritesHandler handler;
    // BlueDot is in both sets and the later one wins. The null set, like the null entry in the
    // first set's list, is passed over.
    handler.SetData({first, second, nullptr});
    // RedDot comes from the list in the asset, which AddSprite extended rather than replaced.
    EXPECT_EQ(handler.FindSprite("RedDot"), Assets::Find("RedDot"));
    EXPECT_EQ(handler.FindSprite("BlueDot"), otherBlue);
    EXPECT_FALSE(handler.FindSprite("GreenDot"));
}

TEST_F(SpritesTest, ASpriteIsLookedForByItselfAndThenInItsSet) {
    AddBundle("sets", {{"Set.data.json", R"({"class": "SpritesData", "m_SpriteList": ["RedDot"]})"}});
    const Ref<ResLoader> loader = ResLoader::Allocate();
    // The sprite is found under its own name, so it doesn't matter that the set doesn't exist.
    EXPECT_EQ(CustomExtensions::FindSprite(*loader, "NoSuchSet", "BlueDot")->name(), "BlueDot");

    const auto hidden = std::make_shared<Sprite>(m_File);
    hidden->SetName("Hidden");
    // Hidden is in no bundle, so it can be found only in this set object. The lookup by its own
    // name fails first, which is the message allowed below.
    loader->LoadSync<SpritesData>("Set")->AddSprite(hidden);
    m_Log.Allow("Res:Hidden");
    EXPECT_EQ(CustomExtensions::FindSprite(*loader, "Set", "Hidden"), hidden);
}

TEST_F(SpritesTest, ARendererIsFilledByNameAndHoldsOnlyItsLatestSprite) {
    const int loaders = ResLoader::activeResLoaderCount();
    Node& node = Build(R"({"components": {"SpriteRenderer": {},
                                          "AsyncSpriteRenderer": {"m_SpriteName": "RedDot", "m_IsAsync": true}}})");
    const SpriteRenderer& renderer = *node.GetComponent<SpriteRenderer>();
    EXPECT_FALSE(renderer.sprite());
    RunFrames(3);
    EXPECT_EQ(renderer.sprite()->name(), "RedDot");

    node.GetComponent<AsyncSpriteRenderer>()->Load("BlueDot");
    RunFrames(3);
    EXPECT_EQ(renderer.sprite()->name(), "BlueDot");
    // Loading BlueDot let go of RedDot, so its resource is no longer held.
    EXPECT_FALSE(ResMgr::FindRes("RedDot"));

    node.Destroy();
    RunFrames();
    // The component's loader goes back with its node. The count is compared with the one at the
    // start, not with zero.
    EXPECT_EQ(ResLoader::activeResLoaderCount(), loaders);
}

TEST_F(SpritesTest, HeldShadersAreFoundByName) {
    AddBundle("shaders", {{"GlowShader.data.json", R"({"class": "Shader", "blend": "Additive"})"},
                          {"OddShader.data.json", R"({"class": "Shader", "blend": "Multiply"})"},
                          {"PlainShader.data.json", R"({"class": "Shader", "blend": "Alpha"})"}});
    ExpectError("Not Find Shader:GlowShader");
    // The bundle has the shader, but the finder doesn't load; it searches what the holder has
    // loaded.
    EXPECT_FALSE(ShaderFinder::FindShaderByFileName("GlowShader"));

    ExpectWarning("Already all Shader:GlowShader");
    // The repeated name costs a warning and doesn't stop the batch.
    ResHolder::S()->LoadAllShader(std::vector<std::string>{"GlowShader", "OddShader", "GlowShader"});
    RunFrames(3);
    EXPECT_TRUE(ShaderFinder::FindShader("GlowShader")->isAdditive());
    ExpectError("Shader Not Support:OddShader");
    // An unsupported blend is reported, yet the shader is still returned.
    EXPECT_TRUE(ShaderFinder::FindShaderByFileName("OddShader"));
    ResHolder::S()->LoadAllShader(std::vector<std::string>{"PlainShader"});
    RunFrames(3);
    // Both blends that the renderer knows are found without a word.
    EXPECT_TRUE(ShaderFinder::FindShaderByFileName("GlowShader"));
    EXPECT_TRUE(ShaderFinder::FindShaderByFileName("PlainShader"));
}

TEST_F(SpritesTest, ARendererLoadsItsSpriteAtOnceUnlessItsTemplateAsksToWait) {
    // Without m_IsAsync the sprite is there as soon as Build returns, and Load below works the
    // same way, so no frame is run.
    Node& node = Build(R"({"components": {"SpriteRenderer": {}, "AsyncSpriteRenderer": {"m_SpriteName": "RedDot"}}})");
    const SpriteRenderer& renderer = *node.GetComponent<SpriteRenderer>();
    ASSERT_TRUE(renderer.sprite());
    EXPECT_EQ(renderer.sprite()->name(), "RedDot");
    node.GetComponent<AsyncSpriteRenderer>()->Load("BlueDot");
    EXPECT_EQ(renderer.sprite()->name(), "BlueDot");
}

}  // namespace
}  // namespace Dorvi
