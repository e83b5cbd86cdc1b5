/*
 * Checks how tables of downloaded bundles are merged with the one shipped in the package, and what
 * remains when a download is outdated or damaged. The fixture ships a single bundle; Download then
 * writes files into the folder for downloads and reloads the tables, as after a real download.
 * Which copy won is read from the tag inside the loaded template or from the md5 in the table. The
 * later tests load the same asset both synchronously and asynchronously, because a failure has to
 * reach the caller either way.
 */
#include "core/files/file_path.h"
#include "engine/assets/bundle_builder.h"
#include "platform/files/file.h"
#include "platform/nrbf/nrbf.h"
#include "platform/preferences.h"
#include "resources/bundles/asset_bundle_res.h"
#include "resources/bundles/asset_data_table.h"
#include "resources/bundles/asset_table_reload.h"
#include "resources/loading/res_loader.h"
#include "resources/loading/res_mgr.h"
#include "resources/settings/project_path_config.h"
#include "support/engine/engine_test.h"

namespace Dorvi {
namespace {

using Platform::ZipEntry;

// Needs more than 32 bits. Its low half is 0x7FFFFFFF, the largest int, so adding one to the
// stored half crosses over to negative numbers.
constexpr int64_t kShippedAt = 0x1'7FFF'FFFF;

/// A package that ships the one bundle "box".
class AssetTableTest : public Testing::EngineTest {
protected:
    AssetTableTest() {
        std::vector<ZipEntry> files = BoxBundle("shipped", kShippedAt);
        files.push_back({"Resources/Config/ProjectConfig.json", "{}"});
        // The package must be in place before the resource manager starts, since that is when the
        // shipped table is read.
        UsePackage(files);
        ResMgr::S()->InitResMgr();
    }

    // The tag goes into the template's root, where it tells apart copies that have the same name.
    static std::vector<ZipEntry> BoxBundle(const std::string& tag, int64_t buildTime, const std::string& key = "box") {
        return BuildBundle(key, {{"Box.template.json", R"({"tag": ")" + tag + "\"}"}}, buildTime);
    }

    // Files from an earlier call stay unless they are written again, so successive downloads lie
    // on top of each other.
    static void Download(const std::vector<ZipEntry>& files) {
        for (const ZipEntry& file : files) {
            Platform::ReplaceFile(FilePath::persistentDataPath4Res() + file.name, file.content);
        }
        ResMgr::S()->ReloadABTable();
    }

    static void DownloadTable(const std::string& bytes) { Download({{"x/asset_bindle_config.bin", bytes}}); }

    static bool HasDownloadedBox() {
        return Platform::IsFile(ProjectPathConfig::AssetBundleName2ExterUrl("box/box.bundle"));
    }

    /// Which copy of the template a loader gets.
    std::string LoadedTag() {
        // The asset is called "Box"; the capitals here also check that the case of a name doesn't
        // matter. Releasing it and letting frames pass makes the next call load it afresh instead
        // of finding the previous copy.
        const std::string tag = m_Loader->LoadSync<Template>("BOX")->root().tag();
        m_Loader->ReleaseAllRes();
        RunFrames();
        return tag;
    }

    Ref<ResLoader> m_Loader = ResLoader::Allocate();
    AssetDataTable& m_Table = *AssetDataTable::S();
};

TEST_F(AssetTableTest, ADownloadedPackageReplacesTheShippedOneUnlessItIsOlder) {
    EXPECT_EQ(LoadedTag(), "shipped");
    const std::string shippedMd5 = m_Table.GetABUnit("box")->md5;

    Download(BoxBundle("older", kShippedAt - 1));
    EXPECT_EQ(m_Table.GetABUnit("box")->md5, shippedMd5);

    // A build time equal to the shipped one is enough to replace it; only an earlier one is
    // ignored. As both have the key "box", a single package remains.
    Download(BoxBundle("as new", kShippedAt));
    EXPECT_NE(m_Table.GetABUnit("box")->md5, shippedMd5);
    EXPECT_EQ(m_Table.allAssetDataPackages().size(), 1u);
    EXPECT_EQ(LoadedTag(), "as new");
    EXPECT_EQ(Assets::Load<Template>("Box")->root().tag(), "as new") << "templates find the same copy";
}

TEST_F(AssetTableTest, AmongPackagesTheFirstLoadedAnswersAndOtherLanguagesAreHidden) {
    // Under another key the download becomes a second package and replaces nothing. Both know Box,
    // and the shipped one was loaded first.
    Download(BoxBundle("second", kShippedAt, "another"));
    EXPECT_EQ(LoadedTag(), "shipped");

    for (const std::string language : {"cn", "en"}) {
        AssetDataPackage* package = nullptr;
        // The language folder becomes part of the package key: "ui/i18res/cn/art" belongs to
        // "ui/i18res/[cn]". The returned index ties the asset added below to this bundle.
        const int index = m_Table.AddAssetBundleName({"ui/i18res/" + language + "/art", {"box/box.bundle"}}, package);
        EXPECT_EQ(package->key(), "ui/i18res/[" + language + "]");
        package->AddAssetData({"title_" + language, index});
        package->Save(FilePath::persistentDataPath4Res());
    }
    ResMgr::S()->ReloadABTable();
    EXPECT_EQ(m_Table.ResolveBundleName("Title_cn"), "ui/i18res/cn/art");
    EXPECT_FALSE(m_Table.GetAssetData("title_en"));
    // Hidden means only that GetAssetData passes over the asset; its bundle can still be found by
    // name.
    EXPECT_TRUE(m_Table.GetABUnit("title_en"));
}

TEST_F(AssetTableTest, ADownloadedBundleKeepsItsDependencies) {
    Download(BoxBundle("new", kShippedAt));
    // This table lies in another folder but has the same key, "box", and a later build time, so it
    // takes the place of the one just downloaded and brings the dependency with it.
    DownloadTable(StoredAssetTable{
        "box", {{"box/box.bundle", {"base"}}}, {{"box/box.bundle", 0, eResType::kAssetBundle}}, kShippedAt + 1}
                      .Serialize());
    EXPECT_THAT(ResMgr::S()->GetRes("box/box.bundle", true)->GetDependResList(), testing::ElementsAre("base"));
}

TEST_F(AssetTableTest, ANewInstallDeletesOutdatedDownloads) {
    const auto stored = static_cast<uint32_t>(Platform::Preferences::GetInt(INNER_RES_BUILDTIME));
    EXPECT_EQ(stored, 0x7FFF'FFFFu);
    // A stored time that differs by at most one counts as the same install. A difference of two
    // means a new install, which deletes downloads built before the shipped package: built at 1
    // they go, built at kShippedAt + 1 they stay.
    const struct {
        int offset;
        int64_t downloadedAt;
        bool isKept;
    } cases[] = {{0, 1, true}, {1, 1, true}, {-1, 1, true}, {2, 1, false}, {-2, 1, false}, {2, kShippedAt + 1, true}};

    for (const auto& [offset, downloadedAt, isKept] : cases) {
        // Set anew for each case, before Download, because the comparison takes place while the
        // tables are reloaded. The sum is formed without a sign, so 0x7FFFFFFF + 1 wraps to a
        // negative int without overflowing.
        Platform::Preferences::SetInt(INNER_RES_BUILDTIME, static_cast<int>(stored + offset));
        Download(BoxBundle("downloaded", downloadedAt));
        EXPECT_EQ(HasDownloadedBox(), isKept) << offset << " " << downloadedAt;
    }
}

TEST_F(AssetTableTest, ABadDownloadedTableIsSkipped) {
    // A well-formed stream that holds no table, so it fails later than plain garbage does and with
    // a different message.
    Platform::Nrbf::Graph foreign;
    foreign.root = foreign.AddText("something else");
    // Bundle names and dependencies may neither climb upwards with ".." nor start at the root of
    // the disk. An asset's index must point to an existing bundle: with one bundle, 1 and -1 are
    // both outside.
    const std::pair<std::string, std::string> cases[] = {
        {"garbage", "Failed Deserialize AssetDataTable:"},
        {Platform::Nrbf::Write(foreign, "Lib"), "Failed Load AssetDataTable:"},
        {StoredAssetTable{"x", {{"../../cache/save"}}}.Serialize(), "not allowed"},
        {StoredAssetTable{"x", {{"/etc/passwd"}}}.Serialize(), "not allowed"},
        {StoredAssetTable{"x", {{"fine", {"a/../../b"}}}}.Serialize(), "not allowed"},
        {StoredAssetTable{"x", {{"fine"}}, {{"asset", 1}}}.Serialize(), "out of range"},
        {StoredAssetTable{"x", {{"fine"}}, {{"asset", -1}}}.Serialize(), "out of range"},
    };
    for (const char* text : {"AssetDataTable:", "Nrbf", "DeserializeBinary Failed!"}) m_Log.Allow(text);
    for (const auto& [bytes, complaint] : cases) {
        // Several cases share a complaint, so only a rise in the count shows that this one was
        // reported.
        const int before = m_Log.Count(complaint);
        DownloadTable(bytes);
        EXPECT_GT(m_Log.Count(complaint), before) << complaint;
        EXPECT_FALSE(m_Table.GetAssetDataPackage("x"));
        EXPECT_EQ(LoadedTag(), "shipped");
    }
}

TEST_F(AssetTableTest, ADamagedBundleFailsItsAssetsEitherWay) {
    // Only the bundle is replaced. The table still lists it, so the failure comes when the bundle
    // is opened and not when the name is looked up.
    Download({{"Assets/box/box.bundle", "not a zip"}});
    m_Log.Allow("");
    EXPECT_FALSE(m_Loader->LoadSync("Box"));
    EXPECT_EQ(m_Log.Count("Failed to Load Asset, Not Find AssetBundleImage:box/box.bundle"), 1);

    // Starts empty, so a listener that was never called differs from one that was told of a
    // failure.
    std::optional<bool> result;
    m_Loader->Add2Load("Box", [&](bool success, IRes&) { result = success; });
    m_Loader->LoadAsync();
    RunFrames(3);
    EXPECT_EQ(result, false);
    // One message from the synchronous attempt and one from the asynchronous: the first failure
    // isn't remembered, and the second load tries again.
    EXPECT_EQ(m_Log.Count("Failed Load AssetBundle:box/box.bundle"), 2);
    EXPECT_EQ(AssetBundleRes::activeCount(), 0);
}

TEST_F(AssetTableTest, AnAssetThatItsBundleLacksFailsEitherWay) {
    std::vector<ZipEntry> files = BoxBundle("downloaded", kShippedAt + 1);
    // The first file is the bundle and gets other contents, while its table goes on promising Box.
    // The bundle therefore opens, but the asset isn't in it.
    files[0].content = Platform::BuildZip({{"Other.template.json", "{}"}});
    Download(files);
    ExpectError("Failed Load Asset:Box");
    EXPECT_FALSE(m_Loader->LoadSync("Box"));

    std::optional<bool> result;
    m_Loader->Add2Load("Box", [&](bool success, IRes&) { result = success; });
    m_Loader->LoadAsync();
    RunFrames(3);
    EXPECT_EQ(result, false);
    EXPECT_EQ(m_Log.Count("Failed Load Asset:Box"), 2);
    EXPECT_FALSE(ResMgr::S()->GetAsset<Template>("Box"));
}

TEST_F(AssetTableTest, ASynchronousLoadOvertakesAnAsynchronousOneAndUnloadImageDropsOnlyTheBundle) {
    const Ref<ResLoader> slow = ResLoader::Allocate();
    int completions = 0;
    slow->Add2Load("Box");
    slow->LoadAsync([&] { ++completions; });
    EXPECT_TRUE(m_Loader->LoadSync("Box"));
    // No frame has run since LoadAsync, so the waiting loader was completed from within the
    // synchronous load.
    EXPECT_EQ(completions, 1);
    // From here on m_Loader is the only one that still holds the asset.
    slow->Recycle2Cache();

    EXPECT_EQ(AssetBundleRes::activeCount(), 1);
    // With false, the loaded template stays usable after its bundle is gone.
    m_Loader->UnloadImage(false);
    RunFrames(3);
    EXPECT_EQ(AssetBundleRes::activeCount(), 0);
    EXPECT_TRUE(ResMgr::S()->GetAsset<Template>("Box"));
    // The frames in between must not report the overtaken load a second time.
    EXPECT_EQ(completions, 1);
}

}  // namespace
}  // namespace Dorvi
