#pragma once

#include <atomic>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "core/engine_names.h"
#include "engine/base/object.h"
#include "resources/tables/table_meta_data.h"

namespace Dorvi {

/// One batch of tables and the thread that reads it. The thread parses them aside; `Finish` then swaps them all in
/// at once on the main thread. A batch that is destroyed first waits for its thread and changes no table.
class TableReadThreadWork final : public Object {
public:
    /// Only before `Start`. A job without a callback is ignored.
    void AddJob(std::string tableName, DTableOnParse onParse);

    void Start();
    bool IsDone() const { return m_IsDone; }

    /// Waits for the thread, if it is not done yet, and puts what it has read into the tables.
    void Finish();

    /// The tables handed to their parser so far, damaged and missing ones included.
    int finishedCount() const { return m_FinishedCount; }
    int readMaxCount() const { return static_cast<int>(m_RequestFilePathQueue.size()); }

    /// Loads one table without a thread.
    static void ReadSync(DTableOnParse onParse, std::string fileName);

private:
    struct ReadParams {
        TDTableMetaData tableInfo;
        TableSwap swap;
    };

    static void ParseTable(ReadParams& job);
    static void ReadTable(ReadParams& job, TableBytes data);

    void Work();
    void Join();

    std::vector<ReadParams> m_RequestFilePathQueue;
    std::atomic<bool> m_IsDone = false;
    std::atomic<int> m_FinishedCount = 0;
    std::jthread m_Thread;  ///< Last, so that it is joined before the rest goes.
};

}  // namespace Dorvi
