#pragma once

#include <memory>

#include "core/engine_names.h"
#include "engine/animation/tween.h"
#include "engine/base/callback.h"
#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"

namespace Engine {
class DrawList;
class Material;
class RawImage;
}  // namespace Engine

namespace Dorvi {

/// A circular wipe: a raw image closes over what lies below it, or opens from its middle to show it again.
class SwitchAnimShaderEffect final : public Component {
public:
    /// Each takes over from a wipe that is still running, whose callback is then not called.
    void FadeIn(Action callBack);
    void FadeOut(Action callBack);

    void Bind(Fields& fields) override;

protected:
    void OnCreate() override;

private:
    void OnUpdate() override;
    Tween Wipe(float from, float to, float duration);
    void Paint(DrawList& list, Color color) const;

    Ref<RawImage> m_Image;
    std::shared_ptr<Material> m_Material;
    float m_FadeInDuration = 1;
    float m_FadeOutDuration = 1;
    /// Of the hole, as a share of the image's width plus its height.
    float m_Radium = 0.5f;
};

}  // namespace Dorvi
