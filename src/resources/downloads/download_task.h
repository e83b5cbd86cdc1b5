#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/engine_names.h"
#include "engine/base/callback.h"

namespace Dorvi {

/// Accepts or rejects a downloaded body.
using OnDownloadValidCheck = Callback<bool(std::string_view raw)>;

/// Something to be fetched, as `ResDownloader` sees it.
class IDownloadTask {
public:
    virtual ~IDownloadTask() = default;

    virtual std::string localResPath() const = 0;
    /// False once nobody wants it any more.
    virtual bool needDownload() const = 0;
    virtual const std::string& url() const = 0;
    /// The size to expect, for the progress of an answer that does not tell its own.
    virtual int fileSize() const { return 1; }
    virtual bool logError() const { return true; }

    virtual void SetDownloadProgress(int64_t /*totalSize*/, int64_t /*download*/) {}
    /// Called once the new file is in place, for whatever else it makes obsolete.
    virtual void DeleteOldResFile() {}
    virtual void OnDownLoadResult(bool result) = 0;
    virtual bool OnValidCheck(std::string_view /*raw*/) { return true; }
};

}  // namespace Dorvi
