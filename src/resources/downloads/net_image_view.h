#pragma once

#include <string>

#include "engine/scene/component.h"
#include "resources/loading/res.h"

namespace Engine {
class RawImage;
}

namespace Dorvi {

/// Shows a downloaded picture in a raw image, by default that of its own node. The image is off while there is none.
class NetImageView : public Component {
public:
    void Bind(Fields& fields) override;
    void OnFieldsChanged() override;

    const std::string& imageUrl() const { return m_Url; }
    /// Asks for the picture, unless the address is the one it has. An empty one clears the view.
    void SetImageUrl(std::string url);
    /// What goes before the address to make the resource's name.
    const std::string& prefixKey() const { return m_PrefixKey; }
    void SetPrefixKey(std::string key) { m_PrefixKey = std::move(key); }
    /// Asks again, as after a failure.
    void Refresh();

    /// Runs each time a picture is shown.
    void RegisterShowCallback(Action callback) { m_ShowCallback = std::move(callback); }

protected:
    void OnCreate() override { Refresh(); }
    void OnDestroy() override;

private:
    void OnResLoadFinish(bool result, IRes& res);
    void Show(const IRes* res);
    void Release(Ref<IRes>& res);

    Ref<RawImage> m_Image;
    std::string m_PrefixKey = "NetImage:";
    std::string m_Url;
    /// Set from outside, it asks for the picture once more.
    bool m_Refresh = false;
    /// Otherwise the last picture stays until the next has arrived.
    bool m_HideWhenLoading = true;
    /// Each holds one count: what was asked for, and what is shown meanwhile.
    Ref<IRes> m_Res;
    Ref<IRes> m_PreRes;
    Action m_ShowCallback;
};

}  // namespace Dorvi
