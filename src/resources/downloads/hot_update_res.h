#pragma once

#include "resources/downloads/download_task.h"
#include "resources/loading/abstract_res.h"

namespace Dorvi {

/// A file that is downloaded into the data folder. It has no asset: being ready means that the file is in place.
/// Until then, and after a failure, the last good copy stays.
class HotUpdateRes final : public AbstractRes, public IDownloadTask {
public:
    static constexpr std::string_view PREFIX_KEY = "HotUpdateRes:";

    static std::shared_ptr<HotUpdateRes> Allocate(std::string_view name) { return AllocateAs<HotUpdateRes>(name); }

    /// Must come before the load, which fails without a path and an address.
    void SetUpdateInfo(std::string localPath, std::string url, int fileSize, OnDownloadValidCheck checker = nullptr);

    std::string localResPath() const override { return m_LocalPath; }
    bool needDownload() const override { return refCount() > 0; }
    const std::string& url() const override { return m_Url; }
    int fileSize() const override { return m_FileSize; }
    bool logError() const override { return false; }
    void SetDownloadProgress(int64_t totalSize, int64_t download) override;
    void OnDownLoadResult(bool result) override;
    /// A checker whose owner has gone accepts nothing.
    bool OnValidCheck(std::string_view raw) override { return m_Checker.empty() || m_Checker(raw); }

    void LoadAsync() override;
    void Recycle2Cache() override { RecycleAs<HotUpdateRes>(); }
    void OnCacheReset() override;

private:
    float CalculateProgress() const override;

    std::string m_LocalPath;
    std::string m_Url;
    int m_FileSize = 0;
    OnDownloadValidCheck m_Checker;
    int64_t m_TotalSize = 1;
    int64_t m_DownloadSize = 0;
};

namespace ResPackageHandler {

/// The resource name of a downloadable file.
std::string AssetName2ResName(std::string_view assetName);

}  // namespace ResPackageHandler
}  // namespace Dorvi
