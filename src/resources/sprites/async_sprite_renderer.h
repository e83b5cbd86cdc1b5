#pragma once

#include <string>

#include "engine/scene/component.h"
#include "resources/loading/res_loader.h"

namespace Engine {
class SpriteRenderer;
}

namespace Dorvi {

/// Fills a sprite renderer, by default that of its own node, with a sprite that it loads by name.
class AsyncSpriteRenderer final : public Component {
public:
    void Bind(Fields& fields) override;

    /// The renderer keeps what it shows until the sprite has arrived, and for good when it fails to.
    void Load(std::string sprite);

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void OnResLoadFinish(bool result, IRes& res);

    Ref<SpriteRenderer> m_SpriteRenderer;
    std::string m_SpriteName;
    bool m_IsAsync = false;
    Ref<ResLoader> m_Loader;
};

}  // namespace Dorvi
