/*
 * Loads assets, settings and a stored asset table from data made up in the test, and checks both
 * the results and the wording of refusals. The fixture packs two bundles and some loose Resources
 * files into one package, which the lookups then search by name. Settings start from the packaged
 * JSON and take a patch file on top. The table test needs no package and goes through its
 * serialized bytes instead.
 */
#include "engine/assets/asset_bundle.h"
#include "engine/assets/bundle_builder.h"
#include "engine/assets/catalogue.h"
#include "engine/assets/settings.h"
#include "engine/assets/stored_asset_table.h"
#include "platform/files/file.h"
#include "platform/nrbf/nrbf.h"
#include "support/engine/engine_test.h"

namespace Engine {
namespace {

using Platform::Json;
using testing::HasSubstr;
using testing::ThrowsMessage;

class AssetsTest : public Testing::EngineTest {
protected:
    AssetsTest() {
        // Box uses Frame from the other bundle, Loop uses itself, and Odd has an extension without
        // a decoder, so one package serves the good and the failing lookups.
        std::vector<Platform::ZipEntry> files = BuildBundle("a",
                                                            {{"deep/Box.template.json", R"({"use": "Frame"})"},
                                                             {"Loop.template.json", R"({"use": "Loop"})"},
                                                             {"Odd.xyz", ""}},
                                                            0);
        for (auto& file : BuildBundle("b", {{"Frame.template.json", R"({"tag": "framed"})"}}, 0)) files.push_back(file);
        files.push_back({"Resources/UI/Root.template.json", "{}"});
        files.push_back({"Resources/Config/Shop.json", R"({"open": true, "prices": {"tea": 1, "cake": 2}})"});
        UsePackage(files);
    }
};

TEST_F(AssetsTest, NamesLeadAcrossBundlesToOneSharedAsset) {
    // Letter case and the folder inside the bundle do not count. The tag comes from Frame, so the
    // reference was followed into bundle b.
    auto box = Assets::Load<Template>("BOX");
    EXPECT_EQ(box->name(), "Box");
    EXPECT_EQ(box->root().tag(), "framed");
    EXPECT_EQ(Assets::Find("box"), box);
    EXPECT_EQ(Assets::Load<Template>("Resources/UI/Root")->root().name(), "Root");
    // Resources files answer to their full path alone and bundled ones to their bare name, so
    // mixing the two forms finds nothing.
    EXPECT_FALSE(Assets::Find("Root") || Assets::Find("Resources/Box") || Assets::Find(""));
    EXPECT_THAT(Catalogue::ShippedNames(".template.json"),
                testing::UnorderedElementsAre("Resources/UI/Root", "Box", "Loop", "Frame"));

    // Moves out the last strong reference, which dies at the end of this statement. An asset kept
    // alive by the lookup itself would leave the weak pointer valid.
    const std::weak_ptr<Template> watched = std::exchange(box, nullptr);
    EXPECT_TRUE(watched.expired());
}

TEST_F(AssetsTest, WhatCannotBeDecodedSaysWhyEveryTime) {
    // The second attempt shows that a failed load leaves nothing behind that would change the
    // answer, such as an unfinished entry.
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_THAT([] { Assets::Find("Loop"); },
                    ThrowsMessage<std::exception>(HasSubstr("Loop.template.json needs itself")));
        EXPECT_THAT([] { Assets::Find("Odd"); }, ThrowsMessage<std::exception>(HasSubstr("Odd.xyz: unknown kind")));
    }
}

TEST_F(AssetsTest, TheSettingsPatchIsMergedOrRefusedInOneLine) {
    const std::filesystem::path file = TempPath("patch.json");
    const auto load = [&] { Settings::LoadPatch(file); };
    EXPECT_THAT(load, ThrowsMessage<std::exception>(HasSubstr("patch.json: no such file")));
    // The first case checks just the file name, since the rest of that message comes from parsing.
    const std::pair<const char*, const char*> bad[] = {{"{", "patch.json: "},
                                                       {"[]", "expected an object"},
                                                       {R"({"Shoop": {}})", "no settings named \"Shoop\""},
                                                       {R"({"Shop": 3})", "\"Shop\" must be an object"}};
    for (const auto& [text, complaint] : bad) {
        Platform::ReplaceFile(file, text);
        EXPECT_THAT(load, ThrowsMessage<std::exception>(HasSubstr(complaint)));
    }

    // Merged key by key: tea is replaced, null removes cake, and open stays because the patch
    // leaves it out.
    Platform::ReplaceFile(file, R"({"Shop": {"prices": {"tea": 5, "cake": null}}})");
    load();
    EXPECT_EQ(Settings::Read("Shop"), Json::Parse(R"({"open": true, "prices": {"tea": 5}})"));
}

TEST(StoredAssetTable, KeepsTheStoredClassesAndSurvivesARoundTrip) {
    // INT64_MAX and -5 would be damaged by a narrower or unsigned field, and the second unit
    // leaves its list of dependencies empty.
    const StoredAssetTable table{
        "ui", {{"ui/a", {"ui/b"}, "md5", INT64_MAX, 7}, {"ui/b"}}, {{"cave", 1, eResType::kABScene}}, -5};
    const Platform::Nrbf::Graph graph = Platform::Nrbf::Read(table.Serialize());

    // In .NET type names the plus sign marks a nested class, so the stored name has to match to
    // the letter.
    EXPECT_TRUE(graph.root.IsRecord("Dorvi.AssetDataPackage+SerializeData"));
    const Platform::Nrbf::Value& second = graph.root["m_ABUnitArray"].Elements().at(1);
    EXPECT_TRUE(second.IsRecord("Dorvi.ABUnit"));
    // An empty list is stored as null, yet the table read back below must equal the original.
    EXPECT_TRUE(second["abDepends"].isNull());
    EXPECT_EQ(graph.root["m_AssetDataArray"].Elements().at(0)["m_AssetType"].Integer(), 2);
    EXPECT_EQ(StoredAssetTable::From(graph), table);
}

}  // namespace
}  // namespace Engine
