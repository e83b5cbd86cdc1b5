#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/base/singleton.h"
#include "engine/base/ref.h"
#include "resources/downloads/download_task.h"

namespace Dorvi {

/// Queues file downloads and runs them one at a time, the latest first. Tasks with the same local path share one
/// download and its result.
class ResDownloader final : public TSingleton<ResDownloader> {
public:
    /// The task gets `OnDownLoadResult` once, unless it is removed or gone by then.
    void AddDownloadTask(const Ref<IDownloadTask>& task);
    /// False when the task was not here. A download that has begun goes on.
    bool RemoveDownloadTask(const IDownloadTask& task);
    /// Whether its local path is queued or being downloaded.
    bool HasDownloadTask(const IDownloadTask& task) const { return m_AllDownloadTaskMap.contains(task.localResPath()); }

private:
    void TryStartNextTask();
    bool Start(const std::string& localPath);
    void OnDownloadProgress(int64_t downloaded, int64_t total);
    void OnDownloadError(const std::string& message);
    void OnDownloadFinish(const std::string& localPath);
    void EndCurrent(bool result);

    /// By local path, as are the two that follow.
    std::map<std::string, std::vector<Ref<IDownloadTask>>> m_AllDownloadTaskMap;
    std::vector<std::string> m_WaitDownloadList;
    std::optional<std::string> m_DownloadingTask;
};

}  // namespace Dorvi
