/*
 * Tests the heap, the linked list with its stack, and the search tree, mostly by changing them and
 * comparing what they then hand out with a known order. Items order by score, and the collections
 * hold pointers to them, so the items must stay in place while a collection is in use.
 */
#include <random>

#include <gmock/gmock.h>

#include "core/collections/binary_heap.h"
#include "core/collections/sc_binary_search_tree.h"

namespace Dorvi {
namespace {

using testing::ElementsAre;

struct Item {
    float sortScore() const { return score; }
    float SortScore() const { return score; }
    // Called by the heap with the item's current position, which is what lets the test reach an
    // item by its index after others have moved it.
    void SetHeapIndex(int position) { index = position; }

    float score = 0;
    int index = 0;
};

template <class T>
std::vector<T> Walk(const Iteratable<T>& collection) {
    std::vector<T> elements;
    for (const auto iterator = collection.Iterator(); iterator->HasNext();) elements.push_back(iterator->Next());
    return elements;
}

TEST(BinaryHeapTest, StaysOrderedThroughRemovalsNewScoresAndAChangeOfMode) {
    for (const eBinaryHeapBuildMode build : {eBinaryHeapBuildMode::kN, eBinaryHeapBuildMode::kNLog}) {
        // A fixed seed, so both build modes see the same scores. 300 items share 50 values, hence
        // many ties, and the final loop therefore compares scores and not items.
        std::mt19937 random(1);
        std::vector<Item> items(300);
        std::vector<Item*> pointers;
        for (Item& item : items) pointers.emplace_back(&item)->score = random() % 50;

        BinaryHeap<Item*> heap(0, eBinaryHeapSortMode::kMax);
        heap.Insert(std::span(pointers).first(100), build);
        for (Item* item : std::span(pointers).subspan(100)) heap.Insert(item);
        EXPECT_EQ(heap.Top()->score, 49);
        heap.Sort(eBinaryHeapSortMode::kMin);

        std::vector<float> expected;
        for (Item& item : items) {
            ASSERT_EQ(heap.GetElement(item.index), &item);
            if (random() % 3 == 0) {
                heap.RemoveAt(item.index);
                continue;
            }
            expected.push_back(item.score = random() % 50);
            // The heap cannot notice a score that is changed from outside; it has to be told to
            // put the item back in order.
            heap.RebuildAtIndex(item.index);
        }
        std::ranges::sort(expected);
        for (const float score : expected) ASSERT_EQ(heap.Pop()->score, score);
        EXPECT_EQ(heap.Pop(), nullptr);
        EXPECT_THROW(heap.Insert(nullptr), std::invalid_argument);
    }
}

TEST(LinkedListTest, RemovesByValueAndByPosition) {
    SCLinkedList<int> list;
    EXPECT_FALSE(list.RemoveAt(0));
    // An empty list gives the default value, 0 for int, instead of failing.
    EXPECT_EQ(list.HeadData(), 0);
    EXPECT_EQ(list.TailData(), 0);
    EXPECT_THAT(Walk(list), ElementsAre());
    for (const int value : {2, 3, 4, 5}) list.InsertTail(value);
    list.InsertHead(1);
    EXPECT_EQ(list.Query(3), 2);
    EXPECT_FALSE(list.RemoveAt(5));
    EXPECT_FALSE(list.Remove(9));

    // From 1 2 3 4 5, position 4 takes the 5 and the value 1 goes next. Position -1 then removes
    // the head, 2, which leaves 3 and 4. The tail must have followed the removal of the 5.
    EXPECT_TRUE(list.RemoveAt(4));
    EXPECT_TRUE(list.Remove(1));
    EXPECT_TRUE(list.RemoveAt(-1));
    EXPECT_THAT(Walk(list), ElementsAre(3, 4));
    EXPECT_EQ(list.TailData(), 4);
}

TEST(LinkedListTest, AStackPopsTheLatestAndMayBeVeryDeep) {
    SCStack<int> stack;
    EXPECT_EQ(stack.Pop(), 0);
    // The 199,999 nodes that remain are released at the end of the test; a release that recursed
    // from node to node could exhaust the call stack.
    for (int i = 1; i <= 200'000; ++i) stack.Push(i);
    EXPECT_EQ(stack.Pop(), 200'000);
    EXPECT_EQ(stack.Top(), 199'999);
}

TEST(SearchTreeTest, KeepsItsOrderAndItsLinksWhenNodesAreRemoved) {
    Item five{5}, three{3}, eight{8}, seven{7}, otherThree{3};
    SCBinarySearchTree<Item*> tree;
    EXPECT_THAT(Walk(tree), ElementsAre());
    tree.Insert(std::vector{&five, &three, &eight, &seven, &otherThree});
    EXPECT_THAT(Walk(tree), ElementsAre(&three, &otherThree, &five, &seven, &eight));
    EXPECT_THROW(tree.Insert(nullptr), std::invalid_argument);

    // The root has two children. Its right child, eight, takes its place, and the left subtree is
    // hung below seven, the smallest item on the right. An equal score stays behind the one
    // inserted earlier.
    tree.Remove(&five);
    EXPECT_EQ(tree.HeadNode()->Data(), &eight);
    EXPECT_EQ(tree.Find(tree.HeadNode(), &three)->Parent()->Data(), &seven);

    // Five is already gone, so removing it again must change nothing.
    for (Item* item : {&five, &seven, &otherThree}) tree.Remove(item);
    EXPECT_THAT(Walk(tree), ElementsAre(&three, &eight));
}

}  // namespace
}  // namespace Dorvi
