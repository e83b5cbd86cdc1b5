/*
 * Checks how models are loaded, swapped, combined, previewed and masked, partly through the
 * objects themselves and partly through the colour at chosen points of the screen. The fixture
 * registers the meshes, mesh holders and paints as assets, and the tests refer to them by name, at
 * times on purpose to one of the wrong kind. Since each mesh reaches one unit from its origin, a
 * scale of 50 makes it a square of 100 pixels, from which the probed points follow.
 */
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "resources/loading/res_loader.h"
#include "support/ui/widget_test.h"
#include "ui/world/effect_mask.h"
#include "ui/world/models/mesh_holder.h"
#include "ui/world/models/mesh_updater.h"
#include "ui/world/models/model_show_3d.h"

namespace Dorvi {
namespace {

using Testing::IsAt;

/// Every mesh is a square of two units around its origin.
class Models : public Testing::WidgetTest {
protected:
    Models() {
        for (const std::string name : {"Hat", "Cap", "Boot"}) {
            AddAsset(name + ".data.json", R"({"class": "Mesh", "subMeshes": [
                {"vertices": [[-1, -1], [-1, 1], [1, 1], [1, -1]], "triangles": [0, 1, 2, 0, 2, 3]}]})");
        }
        AddAsset("Heads.data.json", R"({"class": "MeshHolder", "m_MeshList": ["Hat", "Cap"]})");
        AddAsset("Feet.data.json", R"({"class": "MeshHolder", "m_MeshList": ["Boot"]})");
        AddAsset("RedPaint.data.json", R"({"class": "Material", "color": "#f00"})");
        AddAsset("BluePaint.data.json", R"({"class": "Material", "color": "#00f"})");
    }

    // The paint goes into the JSON as it is, so it has to be the plain name of an asset. The
    // camera shows 4 units on 200 pixels, so the square ends 50 pixels from the preview's centre.
    // The texture has only 4 by 4 pixels, one to a unit, and point filtering keeps that edge
    // sharp: 48 is inside, 52 outside.
    ModelShow3D& AddPreview(const std::string& paint, int x) {
        const Node& node = Build(R"({"size": [200, 200], "position": [)" + std::to_string(x) + R"(, 0],
            "components": {"RawImage": {},
                "ModelShow3D": {"m_Image": ".", "m_Camera": "Eye", "m_Config": {"m_Size": {"x": 4, "y": 4}, "m_FilterMode": "Point"}}},
            "children": [{"name": "Eye", "components": {"Camera": {"size": 2, "layers": [9]}}, "children": [
                {"components": {"MeshFilter": {"mesh": "Hat"}, "MeshRenderer": {"materials": [")" +
                                     paint + R"("]}}}]}]})",
                                 &m_Host);
        return *node.GetComponent<ModelShow3D>();
    }
};

TEST_F(Models, EachPreviewShowsItsOwnModelAndTakesItsCameraAlongWhenItGoes) {
    ModelShow3D &red = AddPreview("RedPaint", -150), &blue = AddPreview("BluePaint", 150);
    // All previews use the same camera layer, so each camera stands 100 further on, away from the
    // other models.
    EXPECT_THAT(red.cameraRoot().position(), IsAt(100, 0));
    EXPECT_THAT(blue.cameraRoot().position(), IsAt(200, 0));
    EXPECT_EQ(HueAt({-150, 48}), "r");
    EXPECT_EQ(HueAt({150, 48}), "b");
    EXPECT_EQ(HueAt({150, 52}), "");

    red.node().Destroy();
    blue.node().Destroy();
    RunFrames(2);
    // With both earlier previews gone, the first place is free again; had their cameras stayed
    // behind, this one would stand further out.
    EXPECT_THAT(AddPreview("BluePaint", 0).cameraRoot().position(), IsAt(100, 0));
    EXPECT_EQ(HueAt({0, 0}), "b");
}

TEST_F(Models, AHolderKeepsOneMeshToAName) {
    const auto holder = Assets::Load<MeshHolder>("Heads");
    // A second mesh named "Hat" must not replace the first, and a null mesh must be ignored. The
    // comparison below is by pointer, so it also relies on the loader giving out the same object
    // for the same name.
    const auto impostor = std::make_shared<Mesh>();
    impostor->SetName("Hat");
    holder->AddMesh(impostor);
    holder->AddMesh(nullptr);
    holder->AddMesh(Assets::Load<Mesh>("Boot"));
    for (const auto* name : {"Hat", "Cap", "Boot"}) EXPECT_EQ(holder->Find(name), Assets::Load<Mesh>(name));
    holder->ClearAllMesh();
    EXPECT_TRUE(holder->isEmpty());
    EXPECT_EQ(holder->Find("Hat"), nullptr);
}

TEST_F(Models, AnUpdaterKeepsItsMeshUntilTheNextIsInAndLeavesNoLoaderBehind) {
    // The count is static and may include other loaders, so later checks compare with this
    // starting value.
    const int loaders = ResLoader::activeResLoaderCount();
    auto& updater = Add<MeshUpdater>(R"({"scale": 50, "components": {"MeshFilter": {}, "MeshRenderer": {},
        "MeshUpdater": {"m_Render": ".", "m_AsyncLoad": true}}})");
    const auto shown = [&] {
        const auto& mesh = updater.node().GetComponent<MeshFilter>()->mesh();
        return mesh ? mesh->name() : "";
    };
    updater.SetMesh("Heads", "Hat");
    EXPECT_TRUE(RunUntil([&] { return shown() == "Hat"; }));
    // The holder is already loaded, so its other mesh appears at once, without a frame in between.
    updater.SetMesh("Heads", "Cap");
    EXPECT_EQ(shown(), "Cap");
    // RedPaint is a material and no mesh holder, so the request fails and the mesh shown before
    // has to stay.
    updater.SetMesh("RedPaint", "Hat");
    RunSeconds(0.5);
    EXPECT_EQ(shown(), "Cap");
    // The second request follows before a frame has passed. Only the newer one may take effect, in
    // whatever order the two loads finish, and just one loader may be left for it.
    updater.SetMesh("Heads", "Hat");
    updater.SetMesh("Feet", "Boot");
    RunSeconds(0.5);
    EXPECT_EQ(shown(), "Boot");
    EXPECT_EQ(ResLoader::activeResLoaderCount(), loaders + 1);

    updater.SetMaterial("BluePaint");
    EXPECT_EQ(HueAt({}), "b");
    // Hat is no material. Unlike a failed mesh, which leaves the old one in place, this leaves
    // nothing drawn.
    updater.SetMaterial("Hat");
    EXPECT_EQ(HueAt({}), "");
    updater.node().Destroy();
    RunFrames();
    EXPECT_EQ(ResLoader::activeResLoaderCount(), loaders);
}

TEST_F(Models, CombinedMeshesLookAsTheyDidApart) {
    Node& root = Add(R"({"position": [0, 200], "scale": 50,
        "components": {"CombineMesh": {}, "MeshFilter": {}, "MeshRenderer": {"materials": ["BluePaint"]}}, "children": [
        {"position": [-2, 0], "components": {"MeshFilter": {"mesh": "Hat"}, "MeshRenderer": {"materials": ["RedPaint"]}}},
        {"position": [2, 0], "components": {"MeshFilter": {"mesh": "Cap"}, "MeshRenderer": {"materials": ["BluePaint"]}}},
        {"active": false, "components": {"MeshFilter": {"mesh": "Cap"}, "MeshRenderer": {"materials": ["RedPaint"]}}}]})");
    RunFrames();
    // One part for each paint. The root starts with BluePaint alone, so red on the left shows that
    // the paints came from the children.
    EXPECT_EQ(root.GetComponent<MeshFilter>()->mesh()->subMeshes().size(), 2u);
    // The children are switched off, or they would be drawn a second time on top of the combined
    // mesh.
    EXPECT_FALSE(root.child(0).activeSelf() || root.child(1).activeSelf());
    EXPECT_EQ(HueAt({-100, 200}), "r");
    // The squares cover -150 to -50 and 50 to 150. The inactive child lies between them and would
    // show here if it had been combined too.
    EXPECT_EQ(HueAt({0, 200}), "");
    EXPECT_EQ(HueAt({100, 200}), "b");
}

TEST_F(Models, ParticlesShowOnlyInsideTheirMask) {
    auto& mask = Add<EffectMask>(R"({"position": [100, 50], "size": [80, 40], "components": {"EffectMask": {}},
        "children": [{"components": {"ParticleSystem": {"burst": 1, "size": 400}}}]})");
    RunFrames(3);
    // The inner parentheses keep the macro from splitting its argument at the comma in the braces.
    // The bounds are the centre plus and minus half the size: 100 - 40 = 60 and 50 - 20 = 30.
    EXPECT_THAT((Vec2{mask.minX, mask.minY}), IsAt(60, 30));
    EXPECT_THAT((Vec2{mask.maxX, mask.maxY}), IsAt(140, 70));
    // The particle, 400 wide, covers all three points, so it is the mask that hides the last two.
    EXPECT_EQ(HueAt({135, 65}), "rgb");
    EXPECT_EQ(HueAt({145, 65}), "");
    EXPECT_EQ(HueAt({135, 25}), "");
}

}  // namespace
}  // namespace Dorvi
