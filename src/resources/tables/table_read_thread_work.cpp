/*
 * Runs a batch of table jobs in two phases: `Work` reads and parses the files, and `Finish`
 * applies the resulting swaps in the order in which the jobs were added. The phases share the job
 * list without a lock, which holds because `Finish` joins the thread before it touches a job.
 */
#include "resources/tables/table_read_thread_work.h"

#include "core/base/log.h"
#include "core/files/file_mgr.h"
#include "engine/runtime.h"

namespace Dorvi {

void TableReadThreadWork::AddJob(std::string tableName, DTableOnParse onParse) {
    if (onParse) m_RequestFilePathQueue.push_back({{std::move(onParse), std::move(tableName)}});
}

void TableReadThreadWork::Start() {
    // An earlier run must end before the flags are reset, or its thread could still set them.
    Join();
    FileMgr::S()->InitStreamingAssetPath();
    m_IsDone = false;
    m_FinishedCount = 0;
    m_Thread = std::jthread([this] { Work(); });
    Runtime::onAwaitBackgroundWork().Add(this, &TableReadThreadWork::Join);
}

void TableReadThreadWork::Finish() {
    Join();
    for (ReadParams& job : m_RequestFilePathQueue) {
        // Taking the swap out of the job makes a second `Finish` do nothing. It is empty for a job
        // whose file read threw.
        if (const TableSwap swap = std::exchange(job.swap, nullptr)) swap();
    }
}

void TableReadThreadWork::ReadSync(DTableOnParse onParse, std::string fileName) {
    FileMgr::S()->InitStreamingAssetPath();
    TableReadThreadWork batch;
    batch.AddJob(std::move(fileName), std::move(onParse));
    batch.Work();
    batch.Finish();
}

void TableReadThreadWork::ParseTable(ReadParams& job) {
    ReadTable(job, FileMgr::S()->ReadSync(TableHelper::GetTableFilePath(job.tableInfo.tableName())));
}

void TableReadThreadWork::ReadTable(ReadParams& job, TableBytes data) {
    try {
        // After a throw `job.swap` stays set, so `Finish` still brings in the rows read before the
        // damage.
        job.tableInfo.onParse()(data, job.swap);
    } catch (const std::exception& failure) {
        Log::e("Parse table error TD{0}", job.tableInfo.tableName());
        Log::e(failure.what());
    }
}

void TableReadThreadWork::Work() {
    for (ReadParams& job : m_RequestFilePathQueue) {
        try {
            ParseTable(job);
            ++m_FinishedCount;
        } catch (const std::exception& failure) {
            Log::e(failure.what());
        }
    }
    // Reached after failed jobs too, so whoever polls `IsDone` does not wait forever.
    m_IsDone = true;
}

void TableReadThreadWork::Join() {
    if (m_Thread.joinable()) m_Thread.join();
}

}  // namespace Dorvi
