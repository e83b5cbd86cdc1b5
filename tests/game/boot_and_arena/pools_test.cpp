/*
 * Checks the rules by which pools hand out copies of a node and take them back: how far a pool
 * grows, which copy comes next, and what a wrong or late return does. AutumnPoolMgr and
 * GamePoolMgr find a pool by name, while MyPool is a component used directly.
 */
#include <set>

#include "game/boot_and_arena/pools/autumn_pool_mgr.h"
#include "game/boot_and_arena/pools/my_pool.h"
#include "game/boot_and_arena/spare/game_pool_mgr.h"
#include "support/resources/resources_test.h"

namespace Tallowin::Game {
namespace {

using PoolsTest = Testing::ResourcesTest;

TEST_F(PoolsTest, APoolGrowsToItsCapacityAndReusesTheLastReturned) {
    AutumnPoolMgr& pools = *AutumnPoolMgr::S();
    Node& original = Node::Create("Chip");
    pools.CreatePool(original, 1, 2);
    ExpectError("Already add this pool!");
    // The second request for the same name is refused, so the capacity stays 2 and the third
    // Allocate below gets nothing.
    pools.CreatePool(original, 5, 5);

    Node* first = pools.Allocate("Chip");
    Node* second = pools.Allocate("Chip");
    ASSERT_TRUE(first && second);
    EXPECT_FALSE(pools.Allocate("Chip"));
    // The first copy goes back last, so it is the next to be handed out.
    pools.Recycle(*second);
    pools.Recycle(*first);
    EXPECT_FALSE(first->activeSelf());
    ExpectWarning("did not hand out");
    // This copy already waits. Returning it again must not bring it to the front, so the next
    // Allocate still gives the first copy.
    pools.Recycle(*second);
    EXPECT_EQ(pools.Allocate("Chip"), first);
    EXPECT_TRUE(first->activeInHierarchy());

    ExpectError("not found Straypool");
    pools.Recycle(Node::Create("Stray"));
}

TEST_F(PoolsTest, DelayedReturnsAndTakingBackTheOldest) {
    auto& pool = Node::Create("Pool").AddComponent<MyPool>();
    pool.options = {.recycle = true, .stamp = true};
    pool.InitPool(&Node::Create("Chip"), 0, 2);
    Node* oldest = pool.Spawn();
    Node* other = pool.Spawn();
    EXPECT_EQ(other->name(), "Chip 1");
    EXPECT_EQ(MyPool::TryFindPoolByClone(*other), &pool);

    pool.Despawn(oldest, 0.1f);
    // Both copies are out and the capacity is 2, so with recycle on the pool takes back the
    // oldest.
    EXPECT_EQ(pool.Spawn(), oldest) << "which also calls off its delayed return";
    pool.Despawn(other, 0.5f);
    // The second request does not replace the first: the copy is still out after 0.4 seconds and
    // back after 0.6, not after 9.
    pool.Despawn(other, 9);
    RunSeconds(0.4);
    EXPECT_EQ(pool.Spawned(), 2);
    RunSeconds(0.2);
    EXPECT_EQ(pool.Spawned(), 1);
    EXPECT_TRUE(oldest->activeSelf());
    pool.DespawnAll();
    EXPECT_EQ(pool.Despawned(), 2);
}

TEST_F(PoolsTest, AWaitingCopyDestroyedMeanwhileIsSkippedWithAWarning) {
    auto& pool = Node::Create("Pool").AddComponent<MyPool>();
    pool.InitPool(&Node::Create("Chip"), 2, 2);
    Node* lost = pool.Spawn();
    pool.Despawn(lost);
    // Destroyed while it waits in the pool, so Spawn comes upon it and has to move on to the other
    // copy.
    lost->Destroy();
    ExpectWarning("found a waiting copy destroyed");
    Node* next = pool.Spawn();
    ASSERT_TRUE(next);
    EXPECT_NE(next, lost);
    EXPECT_FALSE(next->isDestroyed());
    EXPECT_TRUE(next->activeSelf());
}

TEST_F(PoolsTest, APoolWithoutAPositiveCapacityHasNoLimit) {
    for (const int capacity : {0, -1}) {
        SCOPED_TRACE(capacity);
        auto& pool = Node::Create("Pool").AddComponent<MyPool>();
        pool.InitPool(&Node::Create("Chip"), 1, capacity);
        std::set<Node*> handedOut;
        for (int i = 0; i < 3; ++i) handedOut.insert(pool.Spawn());
        EXPECT_FALSE(handedOut.contains(nullptr));
        EXPECT_EQ(handedOut.size(), 3u);
    }
}

TEST_F(PoolsTest, GamePoolMgrAddsAPoolAtTheFirstRequest) {
    AddAsset("Chip.template.json", "{}");
    const Node* first = GamePoolMgr::S()->AllocateObj("Chip", 2, 1);
    const Node* second = GamePoolMgr::S()->AllocateObj("Chip", 2, 1);
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second);
}

}  // namespace
}  // namespace Tallowin::Game
