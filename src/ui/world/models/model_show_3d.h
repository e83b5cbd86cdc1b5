#pragma once

#include <memory>

#include "core/base/mono_singleton.h"
#include "core/engine_names.h"
#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "ui/world/models/render_texture_config.h"

namespace Engine {
class Camera;
class RawImage;
}  // namespace Engine

namespace Dorvi {

/// Shows in a raw image what a camera of its own sees. The model stands under the camera's node, which moves out of
/// the panel to a place of its own and goes when the preview does.
class ModelShow3D final : public Component {
public:
    Node& cameraRoot() const;

    void Bind(Fields& fields) override;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    Ref<RawImage> m_Image;
    Ref<Camera> m_Camera;
    RenderTextureConfig m_Config;
    std::shared_ptr<RenderTexture> m_RenderTexture;
};

/// Lines up the cameras of the previews, far enough apart that none sees another's model.
class ModelShow3DMgr final : public TMonoSingleton<ModelShow3DMgr> {
public:
    void AddModelShow(const ModelShow3D& target);
    /// For the camera that was just added. The line starts over when that is the only one.
    Vec3 RequestNextPosition();

private:
    int m_OffsetX = 100;
    int m_NextCount = 0;
};

}  // namespace Dorvi
