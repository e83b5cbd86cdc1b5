/*
 * Runs batches of table reads, both to the end in one go and as a routine over several frames. The
 * fixture packs two small tables, and tests replace or block a read to see what queries show
 * meanwhile. Parsed rows are held back until the whole batch is done, then swapped in before the
 * finish callback is counted.
 */
#include "resources/tables/table_mgr.h"

#include <latch>

#include "core/files/file_path.h"
#include "platform/files/file.h"
#include "resources/tables/framework/guide_table.h"
#include "resources/tables/framework/remote_config_table.h"
#include "resources/tables/table_read_thread_work.h"
#include "support/engine/engine_test.h"
#include "support/resources/table_text.h"

namespace Dorvi {
namespace {

using Testing::TableText;

struct TableMgrTest : Testing::EngineTest {
    TableMgrTest() {
        // The guide's second row has no Trigger cell, which is the damage that the first test
        // relies on.
        UsePackage({{"config/remote_config.txt", TableText("Id,Value", {"speed,1"})},
                    {"config/guide.txt", TableText("Id,Trigger", {"1,a", "2", "3,c"})}});
    }

    Component& runner = Node::Create("Runner").AddComponent<Component>();
    TableMgr& tables = *TableMgr::S();
    int finishes = 0;
    const Action onFinish = [this] { ++finishes; };
};

TEST_F(TableMgrTest, ADamagedOrMissingTableDoesNotStopItsBatch) {
    ExpectError("Parse table error TDguide");
    ExpectError("Line 5 has no column 2");
    ExpectError("Can't Find File config/guide_step.txt");
    ExpectError("Parse table error TDguide_step");
    ExpectError("The table has no data");
    // The entry without a parser is skipped, so four entries make three jobs.
    TableConfig::preLoadTableArray = {
        TDGuideTable::metaData(), TDGuideStepTable::metaData(), {nullptr, "ignored"}, TDRemoteConfigTable::metaData()};
    const auto batch = TableMgr::CreateTableReadJobs(TableConfig::preLoadTableArray);
    batch->Start();
    batch->Finish();

    // Jobs that failed count as finished too; otherwise a batch with a bad table would never end.
    EXPECT_EQ(batch->finishedCount(), 3);
    // Row 1 was read before the damaged row 2 and is kept; row 3 after it is not reached.
    EXPECT_EQ(TDGuideTable::count(), 1);
    EXPECT_EQ(TDGuideStepTable::count(), 0);
    EXPECT_EQ(TDRemoteConfigTable::QueryInt("speed"), 1);
}

TEST_F(TableMgrTest, AReloadShowsOnlyOnceItsWholeBatchIsDoneAndHeldRowsSurvive) {
    TableConfig::delayLoadTableArray = {TDRemoteConfigTable::metaData()};
    tables.ReloadAll();
    const TDRemoteConfig* held = TDRemoteConfigTable::GetData("speed");
    // A file in the persistent folder is read in place of the packaged one, so the next read finds
    // 2 instead of 1.
    Platform::ReplaceFile(FilePath::persistentDataPath4Res() + "config/remote_config.txt",
                          TableText("Id,Value", {"speed,2"}));

    std::latch reached(1), released(1);
    // Holds its reader inside the parse step until the test lets go, which keeps the batch half
    // done.
    const auto stall = [&](TableBytes, TableSwap&) {
        reached.count_down();
        released.wait();
    };
    runner.StartRoutine(tables.ReadAll({TDRemoteConfigTable::metaData(), {stall, "guide"}}, onFinish));
    reached.wait();
    m_Runtime.Frame();
    m_Runtime.Frame();
    EXPECT_TRUE(tables.isLoading());
    // One of two tables is read, yet the query below still gives the old value.
    EXPECT_EQ(tables.tableReadProgress(), 0.5f);
    EXPECT_EQ(TDRemoteConfigTable::QueryInt("speed"), 1);

    released.count_down();
    RunFrames(2);
    EXPECT_EQ(finishes, 1);
    EXPECT_FALSE(tables.isLoading());
    EXPECT_EQ(TDRemoteConfigTable::QueryInt("speed"), 2);
    EXPECT_EQ(held->value, "1");
}

TEST_F(TableMgrTest, ABatchWhoseRoutineIsStoppedChangesNothing) {
    runner.StartRoutine(tables.ReadAll({TDRemoteConfigTable::metaData()}, onFinish));
    // The read may already be under way, but its result is dropped: no rows appear and onFinish
    // isn't called.
    runner.StopAllRoutines();
    RunFrames(3);
    EXPECT_FALSE(tables.isLoading());
    EXPECT_EQ(finishes + TDRemoteConfigTable::count(), 0);

    // ReadSync needs neither a routine nor a frame; the rows are there when it returns.
    TableReadThreadWork::ReadSync(TDRemoteConfigTable::metaData().onParse(), "remote_config");
    EXPECT_EQ(TDRemoteConfigTable::count(), 1);
}

}  // namespace
}  // namespace Dorvi
