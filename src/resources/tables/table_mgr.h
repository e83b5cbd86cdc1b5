#pragma once

#include <memory>
#include <span>
#include <vector>

#include "core/base/singleton.h"
#include "engine/base/callback.h"
#include "engine/scene/routine.h"
#include "resources/tables/table_meta_data.h"

namespace Dorvi {

class TableReadThreadWork;

/// Loads batches of tables, each on a thread of its own. The caller starts the routines on one of its components.
/// The tables keep their old rows until the frame in which `onLoadFinish` is called, which is never the first.
class TableMgr final : public TSingleton<TableMgr> {
public:
    /// Loads `TableConfig::preLoadTableArray`.
    Routine PreReadAll(Action onLoadFinish);

    /// Loads the given tables, and reports through `isLoading` and `tableReadProgress`.
    Routine ReadAll(std::vector<TDTableMetaData> dataArray, Action onLoadFinish);

    /// Loads both lists of `TableConfig` and blocks until they are in place.
    void ReloadAll();

    static std::unique_ptr<TableReadThreadWork> CreateTableReadJobs(std::span<const TDTableMetaData> tableArrayA,
                                                                    std::span<const TDTableMetaData> tableArrayB = {});

    /// Whether any `ReadAll` is under way.
    bool isLoading() const { return m_LoadingCount > 0; }
    /// The share of a batch that had been read when it was last found unfinished.
    float tableReadProgress() const { return m_TableReadProgress; }

private:
    float m_TableReadProgress = 0;
    int m_LoadingCount = 0;
};

}  // namespace Dorvi
