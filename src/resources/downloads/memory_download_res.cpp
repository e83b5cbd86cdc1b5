/*
 * Fetches a body into memory and turns it into the result of its kind. A load passes through
 * `DoLoadWork` and `OnDownLoadResult` to the loading queue, whose routine does the fetching and
 * ends in `Finish`. That calls the kind's `Store` and then sets the state, so ready means that the
 * result exists.
 */
#include "resources/downloads/memory_download_res.h"

#include <stdexcept>

#include "core/base/log.h"
#include "core/files/file_path.h"
#include "core/persistence/save_files.h"
#include "engine/audio/audio_clip.h"
#include "engine/render/texture.h"
#include "platform/files/file.h"
#include "platform/text/utf8.h"
#include "resources/downloads/web_request.h"

namespace Dorvi {

void MemoryDownloadRes::SetUrl(std::string_view url) {
    if (url.empty()) return;
    m_Url = url;
    m_HashCode = fmt::format("Photo_{}", SaveFiles::HashName(url));
}

std::string MemoryDownloadRes::localResPath() const {
    return FilePath::persistentDataPath4Photo() + m_HashCode;
}

void MemoryDownloadRes::LoadAsync() {
    if (CheckLoadAble()) DoLoadWork();
}

void MemoryDownloadRes::DoLoadWork() {
    m_Progress = 0;
    // `ResDownloader` takes no part here: success is reported at once, which leads straight to the
    // queue.
    OnDownLoadResult(true);
}

void MemoryDownloadRes::OnDownLoadResult(bool result) {
    if (!result || !needDownload()) return OnResLoadFaild();
    PostToQueue();
}

Routine MemoryDownloadRes::StartIEnumeratorTask() {
    if (FailIfUnwanted()) co_return;
    WebRequest request(m_Url);
    while (!request.Poll()) {
        const auto [received, total] = request.progress();
        m_Progress = total > 0 ? static_cast<float>(received) / static_cast<float>(total) : 0;
        co_await NextFrame();
        // Asked again after every wait, since the last user may leave meanwhile. Returning
        // destroys the request, which cancels it.
        if (FailIfUnwanted()) co_return;
    }
    // The response is captured by reference, which holds because `Finish` calls `fetch` before it
    // returns.
    Finish(m_Url, [&response = request.response()] {
        if (!response.ok()) throw std::runtime_error(response.error);
        return response.body;
    });
}

void MemoryDownloadRes::Finish(std::string_view address, const Callback<std::string()>& fetch) {
    try {
        // Errors of the fetch and of the decoding both end here as a failed load. The ready state
        // is set outside the `try`, so an exception from that step is not taken for a bad body.
        Store(fetch());
    } catch (const std::exception& error) {
        Log::e("Res:{0}, WWW Errors:{1}", address, error.what());
        return OnResLoadFaild();
    }
    SetResState(eResState::kReady);
}

void MemoryDownloadRes::OnCacheReset() {
    AbstractRes::OnCacheReset();
    // Cleared directly, because `SetUrl` ignores an empty address and a reused object would keep
    // the old one.
    m_Url.clear();
    m_HashCode.clear();
}

void NetImageRes::Store(std::string_view body) {
    m_Asset = Texture::Decode(body);
}

void NetTextRes::Store(std::string_view body) {
    // The way through code points replaces what is not UTF-8.
    m_RawAsset = Platform::EncodeUtf8(Platform::DecodeUtf8(Platform::SkipByteOrderMark(body)));
}

Routine LocalAudioRes::StartIEnumeratorTask() {
    co_await NextFrame();
    if (FailIfUnwanted()) co_return;
    Finish("file://" + url(), [this] {
        std::optional<std::string> bytes = Platform::ReadFile(url());
        if (!bytes) throw std::runtime_error("no such file");
        return std::move(*bytes);
    });
}

void LocalAudioRes::Store(std::string_view body) {
    m_Asset = AudioClip::FromWav(body);
}

}  // namespace Dorvi
