/*
 * Exercises the pool's limits on caching and creation, the observer's counts and the reuse of
 * lists. Objects go out through Allocate and come back through Recycle or their own Recycle2Cache,
 * which resets them.
 */
#include "core/pools/object_pool.h"

#include <gtest/gtest.h>

#include "core/debug/object_pool_observer.h"
#include "core/pools/list_pool.h"

namespace Dorvi {
namespace {

struct Thing : Pooled<Thing> {
    void OnCacheReset() override { ++resets; }
    int resets = 0;
};

struct ObjectPoolTest : testing::Test {
    ObjectPool<Thing>& pool = *ObjectPool<Thing>::S();
};

TEST_F(ObjectPoolTest, AnObjectIsCachedOnceAndAFullCacheOnlyResetsIt) {
    pool.SetMaxCacheCount(1);
    const auto kept = pool.Allocate();
    const auto refused = pool.Allocate();
    kept->Recycle2Cache();
    // kept is already cached, so it is neither added nor reset again. refused finds the cache
    // full: it is reset but stays outside.
    EXPECT_FALSE(pool.Recycle(kept));
    EXPECT_FALSE(pool.Recycle(refused));
    EXPECT_FALSE(pool.Recycle(nullptr));
    EXPECT_EQ(kept->resets, 1);
    EXPECT_EQ(refused->resets, 1);
    EXPECT_FALSE(refused->cacheFlag());

    EXPECT_EQ(pool.Allocate(), kept);
    EXPECT_FALSE(kept->cacheFlag());
    EXPECT_EQ(pool.currentCount(), 0);
}

TEST_F(ObjectPoolTest, TheCreationLimitDoesNotStopReuse) {
    pool.SetMaxCreateCount(-1);
    EXPECT_EQ(pool.Allocate(), nullptr);
    // The limit counts objects created, not those in use, so a recycled one can still be handed
    // out.
    pool.SetMaxCreateCount(1);
    const auto only = pool.Allocate();
    EXPECT_EQ(pool.Allocate(), nullptr);
    EXPECT_TRUE(pool.Recycle(only));
    EXPECT_EQ(pool.Allocate(), only);
}

TEST_F(ObjectPoolTest, InitFillsUpToTheLimitAndALowerLimitTrims) {
    ObjectPoolObserver observer;
    pool.Init(5, 10);
    observer.AddObserverObject("things", pool);
    pool.Init(0, 7);
    // Init fills up to 7 rather than adding 7, so repeating it changes nothing.
    pool.Init(0, 7);
    EXPECT_EQ(pool.currentCount(), 7);

    pool.SetMaxCacheCount(3);
    // The observer shows the count from when the pool was added until UpdateState takes a new one.
    EXPECT_EQ(observer.poolCounts(), std::vector{5});
    observer.UpdateState();
    EXPECT_EQ(observer.poolCounts(), std::vector{3});
}

TEST(ListPoolTest, AListComesBackEmptyWithItsCapacity) {
    ListPool<int>::Recycle(std::vector<int>(100));
    const std::vector<int> list = ListPool<int>::Allocate();
    EXPECT_TRUE(list.empty());
    EXPECT_GE(list.capacity(), 100u);
}

}  // namespace
}  // namespace Dorvi
