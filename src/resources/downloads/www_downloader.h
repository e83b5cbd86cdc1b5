#pragma once

#include <string>

#include "core/base/mono_singleton.h"
#include "core/base/run.h"
#include "resources/downloads/download_task.h"

namespace Dorvi {

/// One file to fetch, and who hears of it. Exactly one of `onError` and `onFinshed` runs, in a later frame.
struct FileDownload {
    std::string uri;
    /// Must lie inside the data folder.
    std::string localPath;
    /// The size to report while the answer does not tell its own.
    int fileSize = 0;
    Run<int64_t /*downloaded*/, int64_t /*total*/> onProgress;
    Run<const std::string& /*message*/> onError;
    Run<const std::string& /*localPath*/> onFinshed;
    Run<> onBegin;
    OnDownloadValidCheck checker;
    bool logError = true;
};

class IHttpDownloader {
public:
    virtual ~IHttpDownloader() = default;

    /// False, with an error logged and no callback to come, when the download is refused.
    virtual bool AddDownloadTask(FileDownload download) = 0;
};

/// Downloads one file at a time. A file that is there already is replaced, durably, only by a whole body that the
/// checker has accepted.
class WWWDownloader final : public TMonoSingleton<WWWDownloader>, public IHttpDownloader {
public:
    static constexpr TMonoSingletonAttribute kSingleton{"[Tools]/HttpDownloader"};

    bool AddDownloadTask(FileDownload download) override;

private:
    /// Empty when there is no reason.
    std::string ReasonToRefuse(const FileDownload& download) const;
    Routine Download(FileDownload download);

    bool m_IsDownloading = false;
};

}  // namespace Dorvi
