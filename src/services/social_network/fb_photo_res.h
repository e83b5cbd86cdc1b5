#pragma once

#include "resources/loading/abstract_res.h"
#include "sdk/social/social_network.h"

namespace Engine {
class Texture;
}

namespace Dorvi {

/// A profile picture, fetched once and from then on read from the photo folder. Its name is the prefix and then a user
/// id or what `CreatePhotoURL` gives; its asset is a `Texture`. It can't be loaded synchronously.
class FBPhotoRes final : public AbstractRes {
public:
    static constexpr std::string_view PREFIX_KEY = "FBPhoto:";

    static std::shared_ptr<IRes> Allocate(std::string_view name) { return AllocateAs<FBPhotoRes>(name); }
    static std::string CreatePhotoURL(std::string_view userID, int width, int height);
    static std::shared_ptr<Texture> DecodeOrNull(std::string_view file);

    std::string graphPath() const;
    std::string cachePath() const;

    void LoadAsync() override;
    Routine StartIEnumeratorTask() override;
    void Recycle2Cache() override { RecycleAs<FBPhotoRes>(); }

private:
    std::string_view url() const { return std::string_view(m_Name).substr(PREFIX_KEY.size()); }

    void ReadCache();
    void OnDownloaded(const Sdk::SocialNetwork::Result& result);
};

}  // namespace Dorvi
