/*
 * Checks DataRecord, which keeps named cells in a single preferences text of the form |key:value,
 * and DataRefreshTimeRecorder, which tells when a refresh is due. SavedText saves, drops the
 * loaded preferences and reads again, so a test sees what was really stored.
 */
#include "core/persistence/data_record.h"

#include "core/persistence/data_refresh_time_recorder.h"
#include "platform/preferences.h"
#include "support/platform/platform_test.h"

namespace Dorvi {
namespace {

using DataRecordTest = Testing::PlatformTest;
namespace Preferences = Platform::Preferences;

/// The text that a restart after `Save` would find.
std::string SavedText() {
    DataRecord::S()->Save();
    Preferences::Unload();
    return Preferences::GetString("DataRecord", "absent");
}

TEST_F(DataRecordTest, CellsAreStoredInTheOrderOfTheirFirstUse) {
    IDataRecord& record = *DataRecord::S();
    // Reading with a default creates no cell, so the save that follows writes nothing.
    EXPECT_TRUE(record.GetBool("k", true));
    EXPECT_EQ(SavedText(), "absent");

    record.AddInt("n", 5);
    record.SetBool("k", false);
    record.SetString("s", "a:b");
    record.SetFloat("f", 0.1f);
    record.AddInt("n", -2);
    // n stays first and holds 5 - 2 = 3. A value may contain a colon, since the first one ends the
    // key.
    EXPECT_EQ(SavedText(), "|n:3|k:0|s:a:b|f:0.1");

    record.Init();
    EXPECT_FALSE(record.GetBool("k", true));
    EXPECT_EQ(record.GetString("s"), "a:b");
    EXPECT_EQ(record.GetFloat("f"), 0.1f);
    record.Reset();
    EXPECT_EQ(SavedText(), "");
}

TEST_F(DataRecordTest, WhatTheFormatCannotHoldIsRefused) {
    ExpectError("DataRecord can't hold");
    IDataRecord& record = *DataRecord::S();
    record.SetInt("n", INT32_MAX);
    record.AddInt("n", 1);
    record.SetString("n", "1|m:2");
    record.SetInt("a:b", 1);
    record.SetBool("a|b", true);
    // Four refusals: the overflowing sum, a value with a bar, and keys with a colon or a bar. n
    // keeps its old value.
    EXPECT_EQ(m_Log.Count("can't hold"), 4);
    EXPECT_EQ(SavedText(), "|n:2147483647");
}

TEST_F(DataRecordTest, ADamagedPieceIsSkippedAndTheRestLoads) {
    ExpectWarning("junk");
    Preferences::SetString("DataRecord", "|a:1|junk||b:x|empty:|a:2");
    // The later a wins. x is no number, so b gives the default, but an empty value reads as 0.
    EXPECT_EQ(DataRecord::S()->GetInt("a"), 2);
    EXPECT_EQ(DataRecord::S()->GetInt("b", 7), 7);
    EXPECT_EQ(DataRecord::S()->GetInt("empty", 7), 0);
}

TEST_F(DataRecordTest, ARefreshIsDueOnlyAfterTheMinimumInterval) {
    DataRefreshTimeRecorder recorder(60);
    EXPECT_TRUE(recorder.needRefresh());
    recorder.RecordRefreshTime();
    m_Clock.Advance(60);
    // Exactly 60 seconds is not enough; the interval has to be exceeded.
    EXPECT_FALSE(recorder.needRefresh());
    m_Clock.Advance(0.1);
    EXPECT_TRUE(recorder.needRefresh());
}

}  // namespace
}  // namespace Dorvi
