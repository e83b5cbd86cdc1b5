/*
 * Writes item counts to JSON and reads them back, checking that loading leaves the record clean
 * while a change of count marks it dirty.
 */
#include "core/persistence/item_pair_handler.h"

#include <gtest/gtest.h>

#include "platform/json_record.h"

namespace Dorvi {
namespace {

TEST(ItemPairHandlerTest, CountsSurviveARoundTripAndEveryChangeMarksTheRecord) {
    ItemPairHandler written;
    written.AddItemCount(7, 3);
    written.AddItemCount(7, 3);
    const Platform::Json json = Platform::ToJson(written);
    EXPECT_EQ(json.Dump(), R"({"a":[{"a":7,"b":6}]})");

    DataDirtyRecorder recorder;
    ItemPairHandler read;
    read.SetDirtyRecorder(&recorder);
    Platform::FromJson(json, read);
    EXPECT_EQ(read.GetItemCount(7), 6);
    EXPECT_EQ(read.GetItemCount(8), 0);
    EXPECT_FALSE(recorder.GetIsDirty());
    // Taking 6 brings id 7 down to zero. Id 8 was not stored, yet the call makes a pair for it,
    // also empty.
    for (const int id : {7, 8}) {
        read.ResetDataDirty();
        read.AddItemCount(id, -6);
        EXPECT_TRUE(recorder.GetIsDirty());
        EXPECT_TRUE(read.GetItemPair(id)->GetIsEmpty());
    }
}

}  // namespace

}  // namespace Dorvi
