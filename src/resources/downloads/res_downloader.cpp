/*
 * Groups tasks by local path and feeds the paths to `WWWDownloader` one after another. The map
 * holds each path that is waiting or running, while the waiting list holds only those not yet
 * begun. Whatever way a download ends, `EndCurrent` informs its tasks and frees the slot, and then
 * `TryStartNextTask` fills it again.
 */
#include "resources/downloads/res_downloader.h"

#include <algorithm>

#include "core/base/log.h"
#include "resources/downloads/www_downloader.h"

namespace Dorvi {

void ResDownloader::AddDownloadTask(const Ref<IDownloadTask>& task) {
    if (!task) return;
    const auto [entry, isNew] = m_AllDownloadTaskMap.try_emplace(task->localResPath());
    if (std::ranges::count(entry->second, task.Get(), &Ref<IDownloadTask>::Get) == 0) entry->second.push_back(task);
    // Only a new path is queued. A task for a path that is known, even one already downloading,
    // just joins the others and shares their result.
    if (isNew) m_WaitDownloadList.push_back(entry->first);
    TryStartNextTask();
}

bool ResDownloader::RemoveDownloadTask(const IDownloadTask& task) {
    const auto entry = m_AllDownloadTaskMap.find(task.localResPath());
    if (entry == m_AllDownloadTaskMap.end()) return false;
    const bool wasHere = std::erase_if(entry->second, [&](const IDownloadTask* other) { return other == &task; }) > 0;
    // The entry goes only if its path was still waiting. For a running download it must stay, even
    // empty, because the progress and the end look it up.
    if (entry->second.empty() && std::erase(m_WaitDownloadList, entry->first) > 0) m_AllDownloadTaskMap.erase(entry);
    return wasHere;
}

void ResDownloader::TryStartNextTask() {
    while (!m_DownloadingTask && !m_WaitDownloadList.empty()) {
        // Taken from the back: if A is running when B and then C are added, C follows A and B
        // comes last.
        m_DownloadingTask = std::move(m_WaitDownloadList.back());
        m_WaitDownloadList.pop_back();
        // A path that cannot start fails at once, and the loop goes on to the next.
        if (!Start(*m_DownloadingTask)) EndCurrent(false);
    }
}

bool ResDownloader::Start(const std::string& localPath) {
    const auto& tasks = m_AllDownloadTaskMap.at(localPath);
    const auto first =
        std::ranges::find_if(tasks, [](const IDownloadTask* task) { return task && task->needDownload(); });
    WWWDownloader* downloader = WWWDownloader::S();
    if (first == tasks.end() || !downloader) return false;

    // This one task supplies the address, the size and the checker for all that share the path. If
    // it is gone when the body arrives, the checker rejects it, and the download fails for all of
    // them.
    const Ref<IDownloadTask> task = *first;
    return downloader->AddDownloadTask({
        .uri = task->url(),
        .localPath = localPath,
        .fileSize = task->fileSize(),
        .onProgress = {this, &ResDownloader::OnDownloadProgress},
        .onError = {this, &ResDownloader::OnDownloadError},
        .onFinshed = {this, &ResDownloader::OnDownloadFinish},
        .checker = [task](std::string_view raw) { return task && task->OnValidCheck(raw); },
        .logError = task->logError(),
    });
}

void ResDownloader::OnDownloadProgress(int64_t downloaded, int64_t total) {
    for (IDownloadTask* task : m_AllDownloadTaskMap.at(*m_DownloadingTask)) {
        if (task) task->SetDownloadProgress(total, downloaded);
    }
}

void ResDownloader::OnDownloadError(const std::string& message) {
    Log::i("ResDownloader: Downloading Error:{0}", message);
    EndCurrent(false);
    TryStartNextTask();
}

void ResDownloader::OnDownloadFinish(const std::string&) {
    EndCurrent(true);
    TryStartNextTask();
}

void ResDownloader::EndCurrent(bool result) {
    // Taken out before the callbacks, so a task that asks again from its result gets a new entry.
    // `m_DownloadingTask` stays set until the loop is over, which keeps such a request waiting
    // instead of starting it in the middle.
    const auto entry = m_AllDownloadTaskMap.extract(*m_DownloadingTask);
    for (const Ref<IDownloadTask>& task : entry.mapped()) {
        if (task && result) task->DeleteOldResFile();
        if (task) task->OnDownLoadResult(result);
    }
    m_DownloadingTask.reset();
}

}  // namespace Dorvi
