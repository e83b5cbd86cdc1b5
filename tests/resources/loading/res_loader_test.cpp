/*
 * Exercises the loader, the resource manager and the factory, mostly with a scripted resource that
 * lets a test decide when and how an asynchronous load ends. A test queues names, starts loading,
 * settles single resources through End and compares two lists: which loads were started and what
 * the listeners heard. The last tests bring in a real bundle and other names as well.
 */
#include "resources/loading/res_loader.h"

#include <map>

#include "resources/loading/abstract_res.h"
#include "resources/loading/res_factory.h"
#include "resources/loading/res_loader_strategy.h"
#include "resources/loading/res_mgr.h"
#include "support/resources/resources_test.h"

namespace Dorvi {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A resource whose asynchronous load ends when the test says so.
class ScriptedRes final : public AbstractRes {
public:
    static inline std::map<std::string, std::vector<std::string>> dependencies;
    static inline std::vector<std::string> started;

    using AbstractRes::AbstractRes;

    // A name without dependencies gets an empty list from operator[]. Map entries stay put when
    // others are added, so the span remains valid until the map is reassigned.
    std::span<const std::string> GetDependResList() const override { return dependencies[m_Name]; }

    bool LoadSync() override {
        started.push_back(m_Name);
        Succeed();
        return true;
    }

    void LoadAsync() override {
        if (CheckLoadAble() && m_Name != "t:inert") PostToQueue();
    }

    // Waits frame by frame for the test's verdict. Taking it with std::exchange leaves the field
    // empty, so a later load of the same resource waits again.
    Routine StartIEnumeratorTask() override {
        started.push_back(m_Name);
        while (!outcome) co_await NextFrame();
        *std::exchange(outcome, std::nullopt) ? Succeed() : OnResLoadFaild();
    }

    std::optional<bool> outcome;

private:
    void Succeed() {
        // The asset goes in first, so whoever reacts to the ready state finds it there.
        m_Asset = std::make_shared<Asset>();
        SetResState(eResState::kReady);
    }
};

class ResLoaderTest : public Testing::ResourcesTest {
protected:
    ResLoaderTest() {
        ResFactory::RegisterResCreate(
            "t:", [](std::string_view name) { return std::make_shared<ScriptedRes>(std::string(name)); });
    }

    static ScriptedRes* Res(std::string_view name) { return ResMgr::S()->GetRes<ScriptedRes>(name); }

    void End(std::string_view name, bool success) {
        // The resource must already be known to the manager, or Res gives null. The waiting
        // routine sees the outcome only in the frames that follow.
        Res(name)->outcome = success;
        RunFrames();
    }

    ResListener Note() {
        return [this](bool success, IRes& res) { m_Heard.push_back(res.name() + (success ? " ok" : " failed")); };
    }
    Action NoteDone() {
        return [this] { m_Heard.push_back("done"); };
    }

    Ref<ResLoader> m_Loader = ResLoader::Allocate("Test");
    std::vector<std::string> m_Heard;
};

TEST_F(ResLoaderTest, EachLoaderCountsOnceAndTheLastOneFreesTheAsset) {
    const Ref<ResLoader> other = ResLoader::Allocate();
    m_Loader->Add2Load("t:a");
    const std::weak_ptr<Asset> asset = m_Loader->LoadSync("t:a");
    other->Add2Load("t:a", Note());
    other->LoadAsync(NoteDone());
    EXPECT_THAT(m_Heard, ElementsAre("t:a ok", "done"));
    EXPECT_THAT(ScriptedRes::started, ElementsAre("t:a"));
    EXPECT_EQ(Res("t:a")->refCount(), 2);

    other->Recycle2Cache();
    EXPECT_FALSE(other);
    RunFrames();
    EXPECT_FALSE(asset.expired());

    // With no user left the asset is freed at once, while the entry in the manager lasts until the
    // next frame.
    m_Loader->ReleaseRes("t:a");
    EXPECT_TRUE(asset.expired());
    EXPECT_TRUE(Res("t:a"));
    RunFrames();
    EXPECT_FALSE(Res("t:a"));
}

TEST_F(ResLoaderTest, QueuesDependenciesFirstAndListsBackwards) {
    ScriptedRes::dependencies = {{"t:a", {"t:b"}}, {"t:b", {"t:c"}}};
    m_Loader->Add2Load("t:a");
    m_Loader->Add2Load(std::vector<std::string>{"t:x", "t:y"});
    m_Loader->Add2Load("t:first", nullptr, false);
    m_Loader->LoadSync();
    // The false argument puts t:first at the front. Dependencies go ahead of what needs them, c
    // before b before a, and the list is taken from its end, so y precedes x.
    EXPECT_THAT(ScriptedRes::started, ElementsAre("t:first", "t:c", "t:b", "t:a", "t:y", "t:x"));
}

TEST_F(ResLoaderTest, AtMostEightLoadAtOnceAndProgressIsOneOnlyAtTheEnd) {
    for (int i = 1; i <= 9; ++i) m_Loader->Add2Load("t:" + std::to_string(i));
    m_Loader->LoadAsync(NoteDone());
    RunFrames(3);
    EXPECT_EQ(ScriptedRes::started.size(), 8u);
    EXPECT_EQ(m_Loader->progress(), 0);

    // A failure frees its slot just as a success does and counts as progress: t:3 and the seven
    // ended below make 8 of 9.
    End("t:3", false);
    EXPECT_EQ(ScriptedRes::started.back(), "t:9");
    for (int i : {1, 2, 4, 5, 6, 7, 8}) End("t:" + std::to_string(i), true);
    EXPECT_FLOAT_EQ(m_Loader->progress(), 8.f / 9);
    EXPECT_THAT(m_Heard, IsEmpty());

    End("t:9", true);
    EXPECT_THAT(m_Heard, ElementsAre("done"));
    EXPECT_EQ(m_Loader->progress(), 1);
    EXPECT_FALSE(m_Loader->IsAllResLoadSuccess());
}

TEST_F(ResLoaderTest, TwoLoadersShareOneLoad) {
    const Ref<ResLoader> other = ResLoader::Allocate();
    for (ResLoader* loader : {m_Loader.Get(), other.Get()}) {
        loader->Add2Load("t:a");
        loader->LoadAsync(NoteDone());
    }
    End("t:a", true);
    EXPECT_THAT(ScriptedRes::started, ElementsAre("t:a"));
    EXPECT_THAT(m_Heard, ElementsAre("done", "done"));
}

TEST_F(ResLoaderTest, AFailedDependencyFailsItsDependentWhichCanBeTriedAgain) {
    ScriptedRes::dependencies = {{"t:a", {"t:b"}}};
    ExpectError("Can't load what t:a depends on");
    for (const bool success : {false, true}) {
        m_Loader->Add2Load("t:a", Note());
        m_Loader->LoadAsync(NoteDone());
        End("t:b", success);
        // In the failing round t:a never starts, so an outcome set for it would be left over for
        // the next load.
        if (success) End("t:a", true);
    }
    EXPECT_THAT(m_Heard, ElementsAre("t:a failed", "done", "t:a ok", "done"));
    EXPECT_THAT(ScriptedRes::started, ElementsAre("t:b", "t:b", "t:a"));
}

TEST_F(ResLoaderTest, ALoadThatCannotStartStillEnds) {
    ScriptedRes::dependencies = {{"t:cycle", {"t:back"}}, {"t:back", {"t:cycle"}}, {"t:orphan", {"nowhere"}}};
    ExpectError("Not Find ResCreate For Res:nowhere");
    m_Log.Allow("Can't load what");
    for (const std::string name : {"t:cycle", "t:orphan", "t:inert", "HotUpdateRes:no address"}) {
        m_Heard.clear();
        m_Loader->Add2Load(name, Note());
        m_Loader->LoadAsync(NoteDone());
        // No frame has run since LoadAsync, so each of these failures must reach both the listener
        // and the final callback within that call.
        EXPECT_THAT(m_Heard, ElementsAre(name + " failed", "done"));
    }
}

TEST_F(ResLoaderTest, ReleasingWhatIsLoadingFailsItButReleasingAllIsSilent) {
    m_Loader->Add2Load("t:a", Note());
    m_Loader->Add2Load("t:b", Note());
    m_Loader->LoadAsync(NoteDone());
    m_Loader->ReleaseRes("t:a");
    // The call returns false, yet it fails the load, and with nothing left to wait for the loader
    // reports done.
    EXPECT_FALSE(Res("t:b")->ReleaseRes());
    EXPECT_THAT(m_Heard, ElementsAre("t:a failed", "t:b failed", "done"));

    m_Heard.clear();
    m_Loader->Add2Load("t:c", Note());
    m_Loader->LoadAsync(NoteDone());
    m_Loader->ReleaseAllRes();
    // Lets the routines still waiting come to an end; none of them may reach a listener now.
    for (const char* name : {"t:a", "t:b", "t:c"}) Res(name)->outcome = true;
    RunFrames();
    EXPECT_THAT(m_Heard, IsEmpty());
}

TEST_F(ResLoaderTest, AListenerAddedDuringNotificationHearsTheNextLoad) {
    // Registered while the failure is being announced, the new listener must not hear it; it stays
    // for the synchronous load below.
    m_Loader->Add2Load("t:a", [this](bool, IRes& res) { res.RegisteResListener(Note()); });
    m_Loader->LoadAsync();
    End("t:a", false);
    EXPECT_THAT(m_Heard, IsEmpty());
    m_Loader->LoadSync("t:a");
    EXPECT_THAT(m_Heard, ElementsAre("t:a ok"));
}

TEST_F(ResLoaderTest, AListenerMayRecycleTheLoaderAndItsNextUserHearsNothing) {
    Ref<ResLoader> next;
    m_Loader->Add2Load("t:a", [&](bool, IRes&) {
        // Allocate may hand the same loader straight back, so the LoadSync still running must stop
        // here: it may load neither t:b nor the new user's t:later.
        m_Loader->Recycle2Cache();
        next = ResLoader::Allocate();
        next->Add2Load("t:later");
    });
    m_Loader->Add2Load("t:b", Note());
    m_Loader->LoadSync();
    EXPECT_THAT(ScriptedRes::started, ElementsAre("t:a"));
    EXPECT_THAT(m_Heard, IsEmpty());
    EXPECT_EQ(Res("t:b")->refCount(), 0);
}

TEST_F(ResLoaderTest, AStrategyHearsOfEachResourceByItsKind) {
    struct Watcher : AbstractResLoaderStrategy {
        using AbstractResLoaderStrategy::OnAsyncLoadFinish;
        void OnAsyncLoadFinish(IResLoader&, AssetBundleRes&) override { calls += "bundle "; }
        void OnAsyncLoadFinish(IResLoader&, AssetRes&) override { calls += "asset "; }
        void OnAllTaskFinish(IResLoader&) override { calls += "all"; }
        std::string calls;
    } watcher;
    AddBundle("box", {{"Box.template.json", "{}"}});
    m_Loader->SetStrategy(&watcher);
    m_Loader->Add2Load("Box");
    m_Loader->LoadAsync();
    RunFrames(5);
    // Box needs its bundle, so the bundle is reported first and the asset after it.
    EXPECT_EQ(watcher.calls, "bundle asset all");
}

TEST_F(ResLoaderTest, NamesGoToTheLatestCreatorAndBadOnesAreErrors) {
    // Names with this prefix already have creators; the one registered last wins, so the scripted
    // kind answers for NetText.
    ResFactory::RegisterResCreate(
        "Net", [](std::string_view name) { return std::make_shared<ScriptedRes>(std::string(name)); });
    EXPECT_TRUE(m_Loader->LoadSync("NetText:taken over"));

    for (const char* text : {"Res Name Is Null.", "Not Find ResCreate For Res:x", "Failed to Load Res:x",
                             "Failed to Load Asset From Resources:None", "Register InValid Creator."}) {
        ExpectError(text);
    }
    EXPECT_FALSE(m_Loader->Add2Load(""));
    EXPECT_FALSE(m_Loader->LoadSync("x"));
    // Unlike the empty name above, this one is queued and fails only when it is loaded.
    m_Loader->Add2Load("Resources/None", Note());
    m_Loader->LoadAsync();
    RunFrames(2);
    EXPECT_THAT(m_Heard, ElementsAre("Resources/None failed"));
    ResFactory::RegisterResCreate("y", nullptr);
}

}  // namespace
}  // namespace Dorvi
