/*
 * Fetches one file in a routine and puts it in place. A request is first checked for reasons to
 * refuse it; then the routine polls a `WebRequest` each frame and reports progress. At the end
 * `Save` checks and writes the body, and its error text decides which of the two final callbacks
 * runs.
 */
#include "resources/downloads/www_downloader.h"

#include <algorithm>

#include "core/base/e_runner.h"
#include "core/base/log.h"
#include "core/files/file_path.h"
#include "platform/files/file.h"
#include "resources/downloads/web_request.h"

namespace Dorvi {
namespace {

bool IsInDataFolder(std::string_view path) {
    const std::string& folder = FilePath::persistentDataPath();
    // The rest of the path is checked by itself, since the prefix also matches a path that climbs
    // back out with "..".
    return path.starts_with(folder) && Platform::IsContainedPath(path.substr(folder.size()));
}

/// Gives the error, or the empty text when the file is in place.
std::string Save(const FileDownload& download, const Platform::HttpResponse& response) {
    if (!response.ok()) {
        if (download.logError) Log::e("WWWDownload :{0}, WWW Errors:{1}", download.uri, response.error);
        return response.error;
    }

    bool isValid = download.checker.empty();
    // `isValid` is still false at this point, so the body is accepted only if the checker runs and
    // says yes.
    if (!isValid) ERunner::Run([&] { isValid = download.checker(response.body); });
    if (!isValid) return "Raw Data Invalid.";

    // A failed write becomes an error text. An exception leaving the routine would skip the final
    // callback and leave `m_IsDownloading` set, refusing all later downloads.
    try {
        Platform::ReplaceFile(download.localPath, response.body);
        return {};
    } catch (const std::exception& exception) {
        Log::e("## Write WWW Download Data in File Error:{0}", download.localPath);
        Log::e(exception);
        return "SavaFileFromMemory Error";
    }
}

}  // namespace

bool WWWDownloader::AddDownloadTask(FileDownload download) {
    if (const std::string reason = ReasonToRefuse(download); !reason.empty()) {
        Log::e(reason);
        return false;
    }
    m_IsDownloading = true;
    StartRoutine(Download(std::move(download)));
    return true;
}

std::string WWWDownloader::ReasonToRefuse(const FileDownload& download) const {
    if (m_IsDownloading) return "HttpDownloaderMgr is busy!";
    if (download.uri.empty()) return "uri is empty";
    if (download.localPath.empty()) return "LocalPath is empty";
    if (!IsInDataFolder(download.localPath)) return "LocalPath leaves its folder:" + download.localPath;
    // Both are required because the routine calls them at its end without a test; the other
    // callbacks are optional.
    if (!download.onError || !download.onFinshed) return "onError & onFinshed should not be null!";
    return {};
}

Routine WWWDownloader::Download(FileDownload download) {
    WebRequest request(download.uri);
    if (download.onBegin) ERunner::Run(download.onBegin);
    while (!request.Poll()) {
        const auto [received, total] = request.progress();
        // Never below what has arrived: 500 bytes received against a `fileSize` of 1 are reported
        // as 500 of 500.
        const int64_t expected = std::max(received, total > 0 ? total : download.fileSize);
        if (download.onProgress) ERunner::Run(download.onProgress, received, expected);
        co_await NextFrame();
    }

    const std::string error = Save(download, request.response());
    // Cleared before the callback, because `ResDownloader` starts its next download from inside it
    // and would be refused as busy.
    m_IsDownloading = false;
    error.empty() ? download.onFinshed(download.localPath) : download.onError(error);
}

}  // namespace Dorvi
