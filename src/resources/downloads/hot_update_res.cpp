/*
 * Runs a file download as a resource load. The update info is stored first, the load passes the
 * object to `ResDownloader` as a task, and progress and result come back through the task methods,
 * which move the resource to ready or failed.
 */
#include "resources/downloads/hot_update_res.h"

#include "resources/downloads/res_downloader.h"

namespace Dorvi {

void HotUpdateRes::SetUpdateInfo(std::string localPath, std::string url, int fileSize, OnDownloadValidCheck checker) {
    m_LocalPath = std::move(localPath);
    m_Url = std::move(url);
    m_FileSize = fileSize;
    m_Checker = std::move(checker);
}

void HotUpdateRes::LoadAsync() {
    if (!CheckLoadAble()) return;
    if (m_Url.empty() || m_LocalPath.empty()) return OnResLoadFaild();
    // Comes before the task is added, because a download that cannot start reports its failure
    // from inside `AddDownloadTask`.
    SetResState(eResState::kLoading);
    SetDownloadProgress(0, 0);
    ResDownloader::S()->AddDownloadTask({this, *this});
}

void HotUpdateRes::SetDownloadProgress(int64_t totalSize, int64_t download) {
    // The one extra stands for saving the file.
    m_TotalSize = totalSize + 1;
    // With 99 of 99 bytes received the progress is 99/100, and at the start it is 0/1, so the
    // division never meets a zero total.
    m_DownloadSize = download;
}

float HotUpdateRes::CalculateProgress() const {
    return static_cast<float>(m_DownloadSize) / static_cast<float>(m_TotalSize);
}

void HotUpdateRes::OnDownLoadResult(bool result) {
    // The last user may have left during the download; the load then counts as failed although the
    // file was replaced.
    if (!result || !needDownload()) return OnResLoadFaild();
    SetResState(eResState::kReady);
}

void HotUpdateRes::OnCacheReset() {
    AbstractRes::OnCacheReset();
    SetUpdateInfo({}, {}, 0);
}

std::string ResPackageHandler::AssetName2ResName(std::string_view assetName) {
    return std::string(HotUpdateRes::PREFIX_KEY).append(assetName);
}

}  // namespace Dorvi
