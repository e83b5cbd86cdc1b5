/*
 * Builds nodes from JSON templates, lets frames pass and checks what the visual components have
 * done to them. Watch turns a second of a frame animation into a string of digits, which makes its
 * order and direction comparable. The last test covers the sprite atlases, which are loaded at the
 * first request and again after a release.
 */
#include "engine/animation/particle_system.h"
#include "engine/ui/controls/toggle.h"
#include "game/boot_and_arena/arena_components.h"
#include "game/boot_and_arena/visuals/frame_anim.h"
#include "game/boot_and_arena/visuals/sprite_atlas_control.h"
#include "game/boot_and_arena/visuals/sprite_handler.h"
#include "resources/loading/res_loader.h"
#include "support/resources/resources_test.h"

namespace Tallowin::Game {
namespace {

class VisualsTest : public Testing::ResourcesTest {
protected:
    // Registered before a test calls Build, since the templates name these components.
    VisualsTest() { RegisterArenaComponents(); }

    /// The last characters of the names of the sprites that come up in the next second.
    std::string Watch(const Image& image) {
        std::string shown;
        for (int frame = 0; frame < 60; ++frame) {
            const auto before = image.sprite();
            RunFrames();
            // Only changes are noted, so the sprite already showing is left out: a run from
            // digit_0 to digit_3 gives "123".
            if (image.sprite() != before) shown += image.sprite()->name().back();
        }
        return shown;
    }
};

TEST_F(VisualsTest, AFrameAnimationRunsOutEitherWayOrLoops) {
    Node& node = Build(R"({"components": {"Image": {"sprite": "digit_0"},
        "ImageFrameAnim": {"mSprites": ["digit_0", "digit_1", "digit_2", "digit_3"]}}})");
    auto& animation = *node.GetComponent<ImageFrameAnim>();
    std::vector<bool> endings;
    // Set after Build but before the first frame runs, so the ending of the automatic first play
    // is caught as well.
    animation.cbOnSinglePlayFinished = [&](bool backwards) { endings.push_back(backwards); };
    EXPECT_EQ(Watch(*node.GetComponent<Image>()), "123");
    animation.Play(true);
    EXPECT_EQ(Watch(*node.GetComponent<Image>()), "210");
    EXPECT_EQ(endings, (std::vector{false, true}));

    Node& looping = Build(R"({"components": {"Image": {"sprite": "digit_0"},
        "ImageFrameAnim": {"mSprites": ["digit_0", "digit_1", "digit_2"], "mLoop": true, "mReverse": true}}})");
    // Reversed, the loop jumps from digit_0 to the last sprite and counts down, then starts over:
    // 2, 1, 0, 2, 1. Only five changes are compared, because how many fit into a second depends on
    // the speed.
    EXPECT_EQ(Watch(*looping.GetComponent<Image>()).substr(0, 5), "21021");

    Node& waiting = Build(R"({"components": {"Image": {"sprite": "digit_0"},
        "ImageFrameAnim": {"mSprites": ["digit_0", "digit_1", "digit_2"], "mAutoPlay": false}}})");
    // With mAutoPlay off the image must hold still for the whole second until Play is called.
    EXPECT_EQ(Watch(*waiting.GetComponent<Image>()), "");
    waiting.GetComponent<ImageFrameAnim>()->Play(false);
    EXPECT_EQ(Watch(*waiting.GetComponent<Image>()), "12");
}

TEST_F(VisualsTest, TemplatesGetTheirTouches) {
    LoadBasicTables();
    Node& root = Build(R"({"children": [
        {"name": "Sorted", "position": [0, 1.25],
         "components": {"SpriteRenderer": {}, "PosRendererSorter": {"m_RunOnce": true}, "AdjustAxis": {}}},
        {"name": "Following", "position": [0, 1.25], "components": {"SpriteRenderer": {}, "PosRendererSorter": {}}},
        {"name": "Cash", "components": {"Image": {}, "AutoSwitchCash": {"m_IconName": "cashtype_2"}}},
        {"name": "Switch", "components": {"Toggle": {}, "ToggleExtend_Scale": {"m_CheckedScale": [2, 2, 2]}}},
        {"name": "PlainSwitch", "components": {"Toggle": {}, "ToggleExtend_Scale": {}}},
        {"name": "Breathing", "components": {"ItemAnim": {"allowBreath": true, "breathAnimScale": [2, 2, 2]}}},
        {"name": "Still", "components": {"ItemAnim": {"breathAnimScale": [2, 2, 2]}}},
        {"name": "Mask", "size": [4, 2], "components": {"MyMask": {}},
         "children": [{"name": "Sparks", "components": {"ParticleSystem": {}}}]},
        {"name": "Layer", "components": {"Canvas": {"overrideSorting": true, "sortingOrder": 40}}},
        {"name": "Glow", "components": {"EffectSortingOrderObserver":
             {"m_TargetCanvas": "../Layer", "m_OrderOffset": 3, "m_Effect": "Fx"}},
         "children": [{"name": "Fx", "children": [{"name": "Sparks", "components": {"ParticleSystem": {}}}]}]}]})");
    // Lets the sorter with m_RunOnce do its one pass at the old position before the nodes are
    // moved.
    RunFrames(2);
    root.Find("Sorted")->SetLocalPosition({0, 3});
    root.Find("Following")->SetLocalPosition({0, -0.35f});
    root.Find("Switch")->GetComponent<Toggle>()->SetIsOn(true);
    root.Find("PlainSwitch")->GetComponent<Toggle>()->SetIsOn(true);
    RunSeconds(0.5);

    // The orders fit 5000 - 10 * y with the fraction cut off. This node was sorted at y 1.25,
    // which gives 4987.5 and so 4987; sorted again at y 3 it would have 4970.
    EXPECT_EQ(root.Find("Sorted")->GetComponent<Renderer>()->sortingOrder(), 4987);
    // AdjustAxis goes on after the first frames: z has taken the new y of 3.
    EXPECT_EQ(root.Find("Sorted")->position().z, 3);
    // Sorted again after the move to y -0.35: 5000 + 3.5 is cut to 5003.
    EXPECT_EQ(root.Find("Following")->GetComponent<Renderer>()->sortingOrder(), 5003) << "a sorter keeps sorting";
    EXPECT_EQ(root.Find("Cash")->GetComponent<Image>()->sprite()->name(), "cashtype_2_pt");
    EXPECT_EQ(root.Find("Cash")->size(), (Vec2{112, 112}));
    EXPECT_EQ(root.Find("Switch")->localScale().x, 2);
    // Left unset, a toggle's scales and a node's breath change nothing.
    EXPECT_EQ(root.Find("PlainSwitch")->localScale(), Vec3::All(1));
    EXPECT_EQ(root.Find("Still")->localScale(), Vec3::All(1));
    // The breath swings between scales 1 and 2, so a wide band around the middle is checked
    // instead of an exact value.
    EXPECT_GT(root.Find("Breathing")->localScale().x, 1.2f);
    EXPECT_LT(root.Find("Breathing")->localScale().x, 1.8f);
    // The mask of 4 by 2 is centred on its node, so the clip starts at -2, -1. It reaches the
    // particles although they are a child.
    EXPECT_EQ(root.Find("Mask/Sparks")->GetComponent<ParticleSystem>()->clip(), (Rect{-2, -1, 4, 2}));
    // The canvas order 40 plus the offset 3, applied to the particles below the node that m_Effect
    // names.
    EXPECT_EQ(root.Find("Glow/Fx/Sparks")->GetComponent<ParticleSystem>()->sortingOrder(), 43);
}

TEST_F(VisualsTest, AtlasesAreLoadedWhenAskedFor) {
    // An asset of this name exists but holds no atlas, so the error is about the missing atlas and
    // not about a missing file.
    AddAsset("NoAtlas.template.json", "{}");
    ExpectError("Not Find Atlas:NoAtlas");
    EXPECT_FALSE(SpriteHandler::S()->GetSprite("NoAtlas", "cashtype_1_en"));
    // The atlas is there but has no such sprite, which gives null.
    EXPECT_FALSE(SpriteHandler::S()->GetSprite(SpriteHandler::kCashAtlas, "digit_1"));

    SpriteAtlasControl& atlases = *SpriteAtlasControl::S();
    const Ref<ResLoader> loader = atlases.GetResLoader(SpriteHandler::kCashAtlas);
    EXPECT_TRUE(atlases.GetSprite(SpriteHandler::kCashAtlas, "cashtype_1_en"));
    atlases.ReleaseSpriteAtlas(SpriteHandler::kCashAtlas);
    // The release destroys the atlas's loader, so the request below has to load the atlas afresh.
    EXPECT_FALSE(loader);
    EXPECT_TRUE(atlases.GetSprite(SpriteHandler::kCashAtlas, "cashtype_1_en"));
}

}  // namespace
}  // namespace Tallowin::Game
