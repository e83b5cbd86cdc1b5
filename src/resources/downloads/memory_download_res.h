#pragma once

#include "resources/downloads/download_task.h"
#include "resources/loading/abstract_res.h"

namespace Dorvi {

/// A resource that is fetched into memory, through the loading queue and never synchronously. Its name is its kind's
/// prefix followed by its address.
class MemoryDownloadRes : public AbstractRes, public IDownloadTask {
public:
    /// An empty address changes nothing.
    void SetUrl(std::string_view url);
    const std::string& url() const final { return m_Url; }
    /// Where a copy would be kept. None is written.
    std::string localResPath() const override;
    bool needDownload() const final { return refCount() > 0; }
    /// True sends the resource on to the loading queue.
    void OnDownLoadResult(bool result) final;

    void LoadAsync() final;
    /// Starts a load whatever the state.
    void DoLoadWork();
    Routine StartIEnumeratorTask() override;
    void OnCacheReset() override;

protected:
    template <class Kind>
    static std::shared_ptr<Kind> AllocateWithUrl(std::string_view name) {
        auto res = AllocateAs<Kind>(name);
        if (name.starts_with(Kind::PREFIX_KEY)) res->SetUrl(name.substr(Kind::PREFIX_KEY.size()));
        return res;
    }

    /// Makes the result from what was fetched. Throws when that is not of its kind.
    virtual void Store(std::string_view body) = 0;
    /// Ends the load with what `fetch` gives, or with its exception as the error.
    void Finish(std::string_view address, const Callback<std::string()>& fetch);

private:
    float CalculateProgress() const final { return m_Progress; }

    std::string m_Url;
    /// A file name that stands for the address.
    std::string m_HashCode;
    float m_Progress = 0;
};

/// A PNG or JPEG picture from the web. Its asset is a `Texture`.
class NetImageRes final : public MemoryDownloadRes {
public:
    static constexpr std::string_view PREFIX_KEY = "NetImage:";

    static std::shared_ptr<NetImageRes> Allocate(std::string_view name) { return AllocateWithUrl<NetImageRes>(name); }
    void Recycle2Cache() override { RecycleAs<NetImageRes>(); }

private:
    void Store(std::string_view body) override;
};

/// A text from the web. It has no asset, only a raw one.
class NetTextRes final : public MemoryDownloadRes {
public:
    static constexpr std::string_view PREFIX_KEY = "NetText:";

    static std::shared_ptr<NetTextRes> Allocate(std::string_view name) { return AllocateWithUrl<NetTextRes>(name); }
    std::optional<std::string_view> rawAsset() const override { return m_RawAsset; }
    void Recycle2Cache() override { RecycleAs<NetTextRes>(); }

private:
    void Store(std::string_view body) override;
    void OnReleaseRes() override { m_RawAsset.reset(); }

    std::optional<std::string> m_RawAsset;
};

/// A WAV file on the disk, whose path is its address. Its asset is an `AudioClip`.
class LocalAudioRes final : public MemoryDownloadRes {
public:
    static constexpr std::string_view PREFIX_KEY = "LocalMusic:";

    static std::shared_ptr<LocalAudioRes> Allocate(std::string_view name) {
        return AllocateWithUrl<LocalAudioRes>(name);
    }
    Routine StartIEnumeratorTask() override;
    void Recycle2Cache() override { RecycleAs<LocalAudioRes>(); }

private:
    void Store(std::string_view body) override;
};

}  // namespace Dorvi
