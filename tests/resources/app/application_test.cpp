/*
 * Boots a whole application on the packaged data and follows it from its first hook to the
 * finished start process. App notes each hook in a string and then hands over to StartUp, which
 * runs its two nodes one after the other: the tables first, then a template from a bundle. When
 * both are done the finish listener sets isReady, which the test waits for while frames run. The
 * second test checks which events the engine's notifications turn into.
 */
#include "core/actors/abstract_module_mgr.h"
#include "core/actors/abstract_start_process.h"
#include "core/time/timer.h"
#include "resources/app/abstract_application_mgr.h"
#include "resources/language/language_table.h"
#include "resources/loading/res_loader.h"
#include "resources/loading/res_mgr.h"
#include "resources/tables/abstract_table_module.h"
#include "resources/tables/framework/ad_config_table.h"
#include "resources/tables/framework/ad_native_view_table.h"
#include "resources/tables/framework/ad_placement_table.h"
#include "resources/tables/framework/const_table.h"
#include "resources/tables/framework/guide_table.h"
#include "resources/tables/framework/remote_config_table.h"
#include "resources/tables/framework/social_adapter_table.h"
#include "support/engine/engine_test.h"

namespace Dorvi {
namespace {

using ApplicationTest = Testing::EngineTest;

enum class Sound { SOUND_DEFAULT_BUTTON };

struct Tables : AbstractTableModule {
    void InitPreLoadTableMetaData() override {
        // Nine tables, which the test matches with nine "Parse Success" lines in the log; a table
        // added here changes that number too.
        TableConfig::preLoadTableArray = {
            TDConstTable::metaData(),       TDLanguageTable::GetLanguageMetaData(), TDGuideTable::metaData(),
            TDGuideStepTable::metaData(),   TDSocialAdapterTable::metaData(),       TDAdConfigTable::metaData(),
            TDAdPlacementTable::metaData(), TDAdNativeViewTable::metaData(),        TDRemoteConfigTable::metaData()};
    }
    void OnTableLoadFinish() override { TDConstTable::InitArrays<Sound>(); }
};

// Loading starts when the component is added, and the node then asks in each OnExecute whether it
// is over. It holds a plain reference, so the actor must outlive it.
struct LoadTables : ExecuteNode {
    explicit LoadTables(AbstractActor& game) : game(game) {}
    void OnBegin() override { game.AddCom<Tables>(); }
    void OnExecute() override { SetIsFinish(game.GetCom<Tables>()->isTableLoadFinish()); }
    AbstractActor& game;
};

struct LoadSpinner : ExecuteNode {
    void OnBegin() override {
        // The resource manager has to be set up before the loader can look up a name.
        ResMgr::S()->InitResMgr();
        loader->Add2Load("BusySpinner");
        // The node finishes only if the load succeeded. After a failure it stays unfinished,
        // isReady is never set, and the test fails while waiting.
        loader->LoadAsync({this, [this] { SetIsFinish(loader->IsAllResLoadSuccess()); }});
    }
    // The template is loaded by now, so the synchronous call merely fetches it.
    void OnEnd() override { loader->LoadSync<Template>("BusySpinner")->Instantiate(nullptr); }
    Ref<ResLoader> loader = ResLoader::Allocate();
};

struct StartUp : AbstractStartProcess {
    void InitExechuteContainer() override {
        Append(std::make_unique<LoadTables>(*actor()));
        Append(std::make_unique<LoadSpinner>());
    }
};

struct App : AbstractApplicationMgr<App> {
    // The language prefix is put into the string as well, so the "pt" expected later shows that
    // the language is known as early as this first hook.
    void InitThirdLibConfig() override { calls += I18Mgr::S()->langugePrefix() + " libraries "; }
    void InitAppEnvironment() override { calls += "environment "; }
    void StartGame() override {
        calls += "game ";
        node().AddComponent<AbstractModuleMgr>().AddMonoCom<StartUp>()->SetFinishListener([this] { isReady = true; });
    }

    std::string calls;
    bool isReady = false;
};

TEST_F(ApplicationTest, BootsThroughItsStepsOnThePackagedTablesAndBundles) {
    App& app = *App::S();
    // Creating the application runs none of the hooks yet; they come with the frames that RunUntil
    // lets pass.
    EXPECT_EQ(app.calls, "");
    ASSERT_TRUE(RunUntil([&] { return app.isReady; }));
    EXPECT_EQ(app.calls, "pt libraries environment game ");
    EXPECT_EQ(m_Log.Count("Parse Success"), 9);
    EXPECT_GT(TDLanguageTable::count(), 0);
    EXPECT_NE(TDConstTable::QueryString(Sound::SOUND_DEFAULT_BUTTON), "");
    EXPECT_NE(Scene::Find("BusySpinner"), nullptr);
}

TEST_F(ApplicationTest, NotificationsBecomeEventsAndQuitEndsNewSingletons) {
    App::S();
    std::vector<std::string> sent;
    for (int key = 1000003; key <= 1000007; ++key) {
        EventSystem::S()->Register(key, [&](int id, const Args& args) {
            // An event without arguments gets "timer" added if Timer::S() still gives an instance.
            // The last entry is the bare "1000007", so at quitting the singleton is no longer
            // created.
            sent.push_back(std::to_string(id) + (args.empty() ? (Timer::S() ? "timer" : "") : args[0].ToString()));
        });
    }
    m_Runtime.SetPaused(true);
    m_Runtime.SetFocused(false);
    m_Runtime.Quit();
    // Three calls lead to five events, and the list pins their order, which doesn't follow the
    // ids.
    EXPECT_THAT(sent, testing::ElementsAre("1000004True", "1000005True", "1000003False", "1000006False", "1000007"));
}

}  // namespace
}  // namespace Dorvi
