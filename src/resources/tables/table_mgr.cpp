#include "resources/tables/table_mgr.h"

#include <algorithm>

#include "resources/tables/table_read_thread_work.h"

namespace Dorvi {
namespace {

/// Counts a load for as long as it lasts, even if its routine is stopped half way.
struct Loading {
    explicit Loading(int& loads) : count(++loads) {}
    Loading(const Loading&) = delete;
    ~Loading() { --count; }

    int& count;
};

/// `progress` may be null.
Routine Read(std::vector<TDTableMetaData> tables, float* progress) {
    const std::unique_ptr<TableReadThreadWork> work = TableMgr::CreateTableReadJobs(tables);
    work->Start();
    // The first look comes a frame later, so that the frame in which a batch ends does not depend on a race.
    do {
        if (progress) *progress = work->finishedCount() / std::max<float>(work->readMaxCount(), 1);
        co_await NextFrame();
    } while (!work->IsDone());
    work->Finish();
}

}  // namespace

Routine TableMgr::PreReadAll(Action onLoadFinish) {
    Routine read = Read(TableConfig::preLoadTableArray, nullptr);
    co_await std::move(read);
    onLoadFinish();
}

Routine TableMgr::ReadAll(std::vector<TDTableMetaData> dataArray, Action onLoadFinish) {
    {
        const Loading loading(m_LoadingCount);
        Routine read = Read(std::move(dataArray), &m_TableReadProgress);
        co_await std::move(read);
    }
    onLoadFinish();
}

void TableMgr::ReloadAll() {
    const auto work = CreateTableReadJobs(TableConfig::preLoadTableArray, TableConfig::delayLoadTableArray);
    work->Start();
    work->Finish();
}

std::unique_ptr<TableReadThreadWork> TableMgr::CreateTableReadJobs(std::span<const TDTableMetaData> tableArrayA,
                                                                   std::span<const TDTableMetaData> tableArrayB) {
    auto work = std::make_unique<TableReadThreadWork>();
    for (const auto tables : {tableArrayA, tableArrayB}) {
        for (const TDTableMetaData& table : tables) work->AddJob(table.tableName(), table.onParse());
    }
    return work;
}

}  // namespace Dorvi
