/*
 * Drives the memory monitor by writing its limits through JSON, then checks the alarms it logs,
 * the flag it sets and the lines its overlay shows.
 */
#include "resources/debug/memory_mgr.h"

#include "core/base/log.h"
#include "engine/scene/fields.h"
#include "resources/loading/res_loader.h"
#include "support/engine/engine_test.h"

namespace Dorvi {
namespace {

using MemoryMgrTest = Testing::EngineTest;

TEST_F(MemoryMgrTest, AnAlarmIsWrittenOnceEachTimeItsLimitIsPassed) {
    ExpectError("总内存超标告警");
    ExpectError("堆内存超标告警");
    Log::SetLevel(LogLevel::None);
    // Each pair is a limit and the running total of alarm lines. Any usage passes -1, which logs
    // one line for total and one for heap memory. Staying above the limit adds nothing, and
    // dropping below it rearms both, hence 0, 2, 2, 2, 4.
    const std::pair<int, int> alarmsAfterLimit[] = {{1'000'000, 0}, {-1, 2}, {-1, 2}, {1'000'000, 2}, {-1, 4}};
    for (const auto& [limit, alarms] : alarmsAfterLimit) {
        Fields::Of(*MemoryMgr::S())
            .ReadJson(fmt::format(R"({{"m_MaxMemoryUse": {0}, "m_MaxHeapMemoryUse": {0}}})", limit));
        MemoryMgr::S()->MonitorMemorySize();
        EXPECT_EQ(m_Log.Count("内存超标告警"), alarms);
        EXPECT_EQ(MemoryMgr::s_isFreeMemory, limit < 0);
    }
}

TEST_F(MemoryMgrTest, TheOverlayCountsTheLiveLoadersUntilItIsTurnedOff) {
    ResLoader::Allocate("counted");
    EXPECT_THAT(MemoryMgr::S()->lines(), testing::Contains("ResLoader:1, Res:0, AB:0"));
    Fields::Of(*MemoryMgr::S()).ReadJson(R"({"m_DisplayOnGUI": false})");
    EXPECT_THAT(MemoryMgr::S()->lines(), testing::IsEmpty());
}

}  // namespace
}  // namespace Dorvi
