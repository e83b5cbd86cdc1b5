/*
 * Checks that singletons are made and initialised once, for plain objects shared between threads
 * and for behaviours that live on scene nodes, and that FindGameObject finds or builds node paths.
 * The test types count their OnSingletonInit calls, so a second initialisation shows as a count
 * other than 1.
 */
#include <thread>

#include "core/base/game_object_helper.h"
#include "core/base/mono_singleton.h"
#include "support/engine/engine_test.h"

namespace Dorvi {
namespace {

using SingletonTest = Testing::EngineTest;

struct Plain : TSingleton<Plain> {
    void OnSingletonInit() override {
        // S() must already give this object during its own initialisation. The yield offers other
        // threads a turn while inits is still 0, so one that got the instance too early would be
        // noticed.
        EXPECT_EQ(S(), this);
        std::this_thread::yield();
        ++inits;
    }
    int inits = 0;
};

template <class T>
struct Counted : TMonoSingleton<T> {
    void OnSingletonInit() override { ++inits; }
    int inits = 0;
};
// Names no path, so its node is called "Singleton of Loose".
struct Loose : Counted<Loose> {};
struct Placed : Counted<Placed> {
    static constexpr TMonoSingletonAttribute kSingleton{"[Tools]/Placed"};
};
struct Eager : Counted<Eager> {
    void OnCreate() override { EXPECT_EQ(S(), this); }
};

TEST_F(SingletonTest, ThreadsThatRaceForAPlainOneAllGetItInitialised) {
    std::vector<Plain*> seen(8);
    {
        // The jthreads join at the end of this block, so seen is read after every thread has
        // written its slot. The vector keeps its size, which keeps the slot references valid.
        std::vector<std::jthread> threads;
        for (Plain*& slot : seen) {
            threads.emplace_back([&slot] {
                slot = Plain::S();
                EXPECT_EQ(slot->inits, 1);
            });
        }
    }
    EXPECT_THAT(seen, testing::Each(Plain::S()));

    const Ref<Plain> old = Plain::S();
    EXPECT_EQ(Plain::ResetInstance()->inits, 1);
    EXPECT_FALSE(old);
}

TEST_F(SingletonTest, ABehaviourIsMadeOnAPersistentNodeAndInitialisedOnce) {
    EXPECT_EQ(Placed::S()->node().path(), "[Tools]/Placed");
    EXPECT_EQ(Loose::S()->node().path(), "Singleton of Loose");
    const Ref<Placed> placed = Placed::S();
    const Ref<Loose> loose = Loose::S();

    // Both nodes have to outlive the scene; the references would go empty otherwise.
    Scene::Unload();
    RunFrames();
    EXPECT_EQ(placed->inits, 1);
    EXPECT_EQ(loose->inits, 1);
    EXPECT_EQ(Eager::S()->inits, 1);
}

TEST_F(SingletonTest, ABehaviourIsTakenFromTheSceneThenRemadeButNotWhileQuitting) {
    // An instance already in the scene is adopted wherever it sits, here on "Mine", and is
    // initialised on the first S(). Once it is gone, the next S() builds a new one at the declared
    // path.
    Placed& existing = Node::Create("Mine").AddComponent<Placed>();
    EXPECT_EQ(Placed::S(), &existing);
    EXPECT_EQ(existing.inits, 1);

    existing.node().Destroy();
    RunFrames();
    EXPECT_EQ(Placed::S()->node().name(), "Placed");
    EXPECT_EQ(Placed::S()->inits, 1);

    MonoSingleton::SetIsApplicationQuit(true);
    // While quitting, an instance that exists is still handed out, but a missing one is not made.
    EXPECT_NE(Placed::S(), nullptr);
    EXPECT_EQ(Loose::S(), nullptr);
}

TEST_F(SingletonTest, APathIsBuiltOnlyWhenAskedAndOnlyOnce) {
    using GameObjectHelper::FindGameObject;
    EXPECT_EQ(FindGameObject(nullptr, "A/B", false, false), nullptr);
    EXPECT_EQ(FindGameObject(nullptr, "", true, false), nullptr);

    Node* built = FindGameObject(nullptr, "A/B/C", true, false);
    EXPECT_EQ(built->path(), "A/B/C");
    EXPECT_FALSE(Scene::Find("A")->isPersistent());
    // Without a root, a path may start below the top: B/C is found inside A. With a root it starts
    // at the direct children, so C is not found from A.
    EXPECT_EQ(FindGameObject(nullptr, "B/C", true, false), built);
    EXPECT_EQ(FindGameObject(Scene::Find("A"), "C", false, false), nullptr);

    // No frame runs in between, so a node marked for destruction must be passed over at once.
    built->Destroy();
    EXPECT_NE(FindGameObject(nullptr, "A/B/C", true, false), built);
}

}  // namespace
}  // namespace Dorvi
