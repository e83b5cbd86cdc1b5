// The floors up to here, put together as an application puts them, over the package that the build has made.

#include <thread>

#include "core/actors/abstract_module_mgr.h"
#include "core/actors/abstract_start_process.h"
#include "resources/app/abstract_application_mgr.h"
#include "resources/bundles/asset_bundle_res.h"
#include "resources/language/language_table.h"
#include "resources/loading/res_loader.h"
#include "resources/loading/res_mgr.h"
#include "resources/settings/app_config.h"
#include "resources/tables/abstract_table_module.h"
#include "resources/tables/framework/const_table.h"
#include "support/engine/engine_test.h"

namespace Dorvi {
namespace {

// Written by whichever thread parses the constants and read by the test after the boot. It keeps
// its default value if no parsing has taken place.
std::thread::id s_ParsingThread;

class SmallTables final : public AbstractTableModule {
    void InitPreLoadTableMetaData() override {
        const TDTableMetaData constants = TDConstTable::metaData();
        // Wraps the table's own parse function: it notes the thread and passes the data on
        // unchanged. The metadata is captured by value because the function is kept in a static
        // list and called after this method has returned.
        const auto parse = [constants](TableBytes data, TableSwap& swap) {
            s_ParsingThread = std::this_thread::get_id();
            constants.onParse()(data, swap);
        };
        // The wrapped entry keeps the original table name, so the loader still finds the same file
        // for it.
        TableConfig::preLoadTableArray = {{parse, constants.tableName()}, TDLanguageTable::GetLanguageMetaData()};
    }
};

class EnvironmentStep final : public ExecuteNode {
    void OnBegin() override {
        ResMgr::S()->InitResMgr();
        AppConfig::S()->InitAppConfig();
        // The work is over when the two calls return, so the step ends without waiting for a later
        // frame.
        SetIsFinish(true);
    }
};

class TablesStep final : public ExecuteNode {
public:
    explicit TablesStep(AbstractActor& actor) : m_Actor(actor) {}

private:
    void OnBegin() override { m_Actor->AddCom<SmallTables>(); }
    // Asked again on each execution until the tables, which are parsed on another thread, are
    // ready.
    void OnExecute() override { SetIsFinish(m_Actor->GetCom<SmallTables>()->isTableLoadFinish()); }

    Ref<AbstractActor> m_Actor;
};

class FirstScreenStep final : public ExecuteNode {
    void OnBegin() override {
        // Two listeners share the work: this one gets the resource and puts the template into the
        // scene, while the one given to LoadAsync ends the step once the whole load is over.
        m_Loader->Add2Load("ProgressBar", {this, [](bool, IRes& res) { res.assetAs<Template>()->Instantiate(); }});
        m_Loader->LoadAsync({this, [this] { SetIsFinish(true); }});
    }
    // Gives back what the loader holds. Without this the resource and bundle counts that the test
    // checks at the end couldn't fall to zero.
    void OnEnd() override { m_Loader->Recycle2Cache(); }

    Ref<ResLoader> m_Loader = ResLoader::Allocate("FirstScreen");
};

class SmallApplication final : public AbstractApplicationMgr<SmallApplication> {
public:
    bool hasBooted = false;

private:
    void StartGame() override {
        auto& game = Node::Create("Game").AddComponent<AbstractModuleMgr>();
        auto& start = *game.AddMonoCom<AbstractStartProcess>();
        // The steps run in the order they are added. The resource manager must be initialised
        // first, because the tables and the template are both loaded through it.
        start.Append(std::make_unique<EnvironmentStep>());
        start.Append(std::make_unique<TablesStep>(game));
        start.Append(std::make_unique<FirstScreenStep>());
        start.SetFinishListener({this, [this] { hasBooted = true; }});
    }
};

using SmallApplicationTest = Testing::EngineTest;

TEST_F(SmallApplicationTest, BootsLoadsItsTablesAsideAndATemplateFromABundle) {
    const SmallApplication& application = *SmallApplication::S();
    ASSERT_TRUE(RunUntil([&] { return application.hasBooted; }, 1));

    // A default id would mean that nothing was parsed. Only with that ruled out does the next line
    // prove that the parsing ran on a thread other than this one.
    EXPECT_NE(s_ParsingThread, std::thread::id());
    EXPECT_NE(s_ParsingThread, std::this_thread::get_id());
    EXPECT_GT(TDConstTable::count(), 0);
    EXPECT_EQ(TDLanguageTable::Get("Title_Img"), "pt");
    EXPECT_TRUE(Scene::Find("ProgressBar"));

    // Released resources are not gone at once, so frames have to pass before the counts are
    // checked.
    RunFrames();
    EXPECT_EQ(ResMgr::S()->totalResCount(), 0);
    EXPECT_EQ(AssetBundleRes::activeCount(), 0);
}

}  // namespace
}  // namespace Dorvi
