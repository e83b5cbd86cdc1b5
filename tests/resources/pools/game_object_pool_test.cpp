/*
 * Drives node pools by name through the manager and directly through the pool that CreatePool
 * returns. A pool is built from the Spark template or from a live node, then allocated from,
 * recycled and finally looked at through its container node or its counts. Waiting instances hang
 * under the container, which carries the pool's name.
 */
#include "core/pools/pool_object_component.h"
#include "resources/pools/game_object_pool_mgr.h"
#include "support/resources/resources_test.h"

namespace Dorvi {
namespace {

// Counts its resets, so that a test can tell a recycle that took effect from one that was ignored.
struct Spark : PoolObjectComponent {
    void OnReset2Cache() override { ++resets; }
    int resets = 0;
};

class GameObjectPoolTest : public Testing::ResourcesTest {
protected:
    GameObjectPoolTest() {
        ComponentRegistry::Add<Spark>();
        AddAsset("SparkPrefab.template.json", R"({"components": {"Spark": {}}})");
    }

    static std::shared_ptr<Template> prefab() { return Assets::Load<Template>("SparkPrefab"); }

    GameObjectPoolMgr& m_Mgr = *GameObjectPoolMgr::S();
};

TEST_F(GameObjectPoolTest, InstancesWaitInactiveUnderTheirPoolsNameAndAreReused) {
    // Of the two numbers, 20 is the limit and 2 is how many instances are made at once.
    m_Mgr.AddPool("X", prefab(), 20, 2);
    const Node& container = *m_Mgr.node().Find("X");
    EXPECT_EQ(container.childCount(), 2);

    Node* first = m_Mgr.Allocate("X");
    EXPECT_EQ(first->name(), "X");
    // Allocate leaves the node under the inactive container; the caller's SetParent is what makes
    // it active.
    EXPECT_FALSE(first->activeInHierarchy());
    first->SetParent(nullptr);
    EXPECT_TRUE(first->activeInHierarchy());

    m_Mgr.Recycle(first);
    m_Mgr.Recycle(first);
    EXPECT_EQ(first->parent(), &container);
    EXPECT_EQ(m_Mgr.Allocate("X"), first);
    EXPECT_NE(m_Mgr.Allocate("X"), first) << "recycled twice, it must still be handed out once";
    m_Mgr.Allocate("X");
    // The first two allocations empty the pool and the third makes a new node. None was moved out,
    // so 2 + 1 = 3 hang here.
    EXPECT_EQ(container.childCount(), 3);
}

TEST_F(GameObjectPoolTest, KeepsToItsLimits) {
    const auto pool = m_Mgr.CreatePool("X", prefab(), 3, 10);
    EXPECT_EQ(pool->currentCount(), 3);

    // Three wait already, so a limit of 4 leaves room for one more and the fifth Allocate returns
    // null, which ends the loop.
    pool->SetMaxCreateCount(4);
    std::vector<Ref<Node>> taken;
    while (Node* obj = pool->Allocate()) taken.emplace_back(obj);
    ASSERT_EQ(taken.size(), 4u);
    for (Node* obj : taken) pool->Recycle(obj);
    EXPECT_EQ(taken[3]->GetComponent<Spark>()->resets, 1);

    pool->SetMaxCacheCount(2);
    // Surplus instances are gone after a frame, and a Ref to a destroyed node tests false.
    RunFrames();
    EXPECT_THAT(taken,
                testing::ElementsAre(testing::IsTrue(), testing::IsTrue(), testing::IsFalse(), testing::IsFalse()));
    // A limit of -1 means no limit, so all 15 are made.
    EXPECT_EQ(m_Mgr.CreatePool("Unlimited", prefab(), -1, 15)->currentCount(), 15);
}

TEST_F(GameObjectPoolTest, SkipsAnInstanceThatWasDestroyedWhileItWaited) {
    m_Mgr.AddPool("X", prefab(), 5, 1);
    m_Mgr.node().Find("X/X")->Destroy();
    EXPECT_FALSE(m_Mgr.Allocate("X")->isDestroyed());
}

// Whether its template was taken away or destroyed by its owner, the pool still hands out what waits, and then
// nothing, with an error for each refusal.
TEST_F(GameObjectPoolTest, APoolWhoseTemplateIsGoneHandsOutOnlyWhatWaits) {
    const auto removed = m_Mgr.CreatePool("Removed", prefab(), 5, 1);
    removed->RemoveAllObject(false, true);
    const Ref<Node> original = Node::Create("Original");
    const auto orphaned = m_Mgr.CreatePool("Orphaned", original, 5, 1);
    original->Destroy();
    RunFrames();

    ExpectError("GameObjectPool Not Init With Prefab.");
    EXPECT_FALSE(removed->Allocate());
    EXPECT_TRUE(orphaned->Allocate());
    EXPECT_FALSE(orphaned->Allocate());
    // One refusal is from the removed pool and one from the orphaned pool's second call.
    EXPECT_EQ(m_Log.Count("GameObjectPool Not Init With Prefab."), 2);
}

TEST_F(GameObjectPoolTest, RemovingAPoolSparesWhatIsInUseAndUnknownNamesAreErrors) {
    const Ref<Node> original = Node::Create("Original");
    m_Mgr.AddPool("X", original, 5, 2);
    ExpectWarning("Already Init GameObjectPool:X");
    m_Mgr.AddPool("X", prefab(), 5, 2);
    const Ref<Node> inUse = m_Mgr.Allocate("X");
    EXPECT_FALSE(inUse->GetComponent<Spark>());
    inUse->SetParent(nullptr);

    // With false, the node that served as template outlives its pool.
    m_Mgr.RemovePool("X", false);
    RunFrames();
    EXPECT_FALSE(m_Mgr.node().Find("X"));
    EXPECT_TRUE(original);

    ExpectError("Allocate Not Find Pool:X");
    ExpectError("Recycle Not Find Pool:X");
    EXPECT_FALSE(m_Mgr.Allocate("X"));
    m_Mgr.Recycle(inUse);
    EXPECT_TRUE(inUse->activeInHierarchy());
}

}  // namespace
}  // namespace Dorvi
