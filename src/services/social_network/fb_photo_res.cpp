/*
 * Loads a profile picture through a file cache. When the file exists, LoadAsync queues the
 * resource and StartIEnumeratorTask reads it; otherwise the picture is requested from Graph, and
 * OnDownloaded decodes it and writes the file for later loads. Success on either way sets m_Asset
 * first and kReady last.
 */
#include "services/social_network/fb_photo_res.h"

#include "core/base/log.h"
#include "core/files/file_path.h"
#include "engine/base/guard.h"
#include "engine/render/texture.h"
#include "platform/crypto.h"
#include "platform/files/file.h"
#include "platform/text/numbers.h"
#include "platform/text/strings.h"
#include "services/social_network/graph.h"

namespace Dorvi {

std::string FBPhotoRes::CreatePhotoURL(std::string_view userID, int width, int height) {
    return fmt::format("{0}?{1}&{2}", userID, width, height);
}

std::shared_ptr<Texture> FBPhotoRes::DecodeOrNull(std::string_view file) {
    try {
        return Texture::Decode(file);
    } catch (const std::runtime_error&) {
        return nullptr;
    }
}

std::string FBPhotoRes::graphPath() const {
    // Undoes CreatePhotoURL: "42?100&50" becomes "/42/picture?width=100&height=50". Unless exactly
    // two integers follow the last question mark, the whole text is taken as the user id.
    if (const size_t mark = url().rfind('?'); mark != std::string_view::npos) {
        const std::vector<std::string> sides = Platform::Split(url().substr(mark + 1), '&');
        const std::optional<int> width = Platform::ParseInt(sides.front());
        const std::optional<int> height = Platform::ParseInt(sides.back());
        if (sides.size() == 2 && width && height) {
            return fmt::format("{0}/picture?width={1}&height={2}", Graph::UserPath(url().substr(0, mark)), *width,
                               *height);
        }
    }
    return Graph::UserPath(url()) + "/picture";
}

std::string FBPhotoRes::cachePath() const {
    // The hash covers the size as well as the id, so each size has its own file, and no character
    // of the id reaches the file name.
    return std::filesystem::path(FilePath::persistentDataPath4Photo()) / ("FBPhoto_" + Platform::Md5Hex(url()));
}

void FBPhotoRes::LoadAsync() {
    if (!CheckLoadAble()) return;
    if (Platform::IsFile(cachePath())) return PostToQueue();
    SetResState(eResState::kLoading);
    Sdk::SocialNetwork::S()->GraphGet(graphPath(), {this, &FBPhotoRes::OnDownloaded});
}

Routine FBPhotoRes::StartIEnumeratorTask() {
    co_await NextFrame();
    if (!FailIfUnwanted()) ReadCache();
}

void FBPhotoRes::ReadCache() {
    try {
        m_Asset = Texture::Decode(Platform::ReadFile(cachePath()).value_or(""));
    } catch (const std::runtime_error& error) {
        Log::e("WWW Error:{0}", error.what());
        // The next load fetches it again.
        std::error_code ignored;
        // The error code overload keeps a failed removal from throwing, so the load is still
        // reported as failed.
        std::filesystem::remove(cachePath(), ignored);
        return OnResLoadFaild();
    }
    SetResState(eResState::kReady);
}

void FBPhotoRes::OnDownloaded(const Sdk::SocialNetwork::Result& result) {
    if (FailIfUnwanted()) return;
    const std::shared_ptr<Texture> picture = result.ok() ? DecodeOrNull(result.body) : nullptr;
    if (!picture) return OnResLoadFaild();
    m_Asset = picture;
    // Stored as JPEG whatever format arrived, under the path that LoadAsync checks.
    Guarded([&] { Platform::ReplaceFile(cachePath(), picture->ReadPixels().EncodeJpeg()); });
    SetResState(eResState::kReady);
}

}  // namespace Dorvi
