#pragma once

#include "engine/scene/fields.h"
#include "resources/downloads/net_image_view.h"
#include "services/social_network/facebook_user_info_mgr.h"
#include "services/social_network/fb_photo_res.h"

namespace Dorvi {

/// Shows a person's profile picture, in the network's default size unless both sides are given.
class FBPhotoView final : public NetImageView {
public:
    /// Null clears the view.
    void SetUserBase(const UserInfoBase* user) {
        if (!user) return SetImageUrl({});
        SetPrefixKey(std::string(FBPhotoRes::PREFIX_KEY));
        const bool hasSize = m_PhotoWidth >= 0 && m_PhotoHeight >= 0;
        SetImageUrl(hasSize ? FBPhotoRes::CreatePhotoURL(user->userID, m_PhotoWidth, m_PhotoHeight) : user->userID);
    }

    void Bind(Fields& fields) override {
        NetImageView::Bind(fields);
        fields("m_PhotoWidth", m_PhotoWidth)("m_PhotoHeight", m_PhotoHeight);
    }

private:
    int m_PhotoWidth = -1;
    int m_PhotoHeight = -1;
};

}  // namespace Dorvi
