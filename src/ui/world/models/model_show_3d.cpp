/*
 * Gives a preview a camera that draws into a temporary render texture, which a raw image displays.
 * On creation the preview hands its camera's node to the manager, which takes it under its own
 * node and spaces it along the x axis. Since that node has left the panel, the preview has to
 * destroy it itself.
 */
#include "ui/world/models/model_show_3d.h"

#include <utility>

#include "core/base/defines.h"
#include "core/scene/hierarchy_extensions.h"
#include "engine/render/camera.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/graphics/raw_image.h"

namespace Dorvi {

Node& ModelShow3D::cameraRoot() const {
    return m_Camera->node();
}

void ModelShow3D::OnCreate() {
    m_RenderTexture = m_Config.Allocate();
    m_Camera->SetTargetTexture(m_RenderTexture);
    m_Image->SetTexture(m_RenderTexture);
    if (ModelShow3DMgr* manager = ModelShow3DMgr::S()) manager->AddModelShow(*this);
}

void ModelShow3D::OnDestroy() {
    if (m_Image) m_Image->SetTexture(nullptr);
    if (m_Camera) {
        m_Camera->SetEnabled(false);
        m_Camera->SetTargetTexture(nullptr);
        cameraRoot().Destroy();
    }
    RenderTexture::ReleaseTemporary(std::move(m_RenderTexture));
}

void ModelShow3D::Bind(Fields& fields) {
    fields("m_Image", m_Image)("m_Camera", m_Camera)("m_Config", m_Config);
}

void ModelShow3DMgr::AddModelShow(const ModelShow3D& target) {
    Node& camera = target.cameraRoot();
    camera.SetParent(&node(), Node::Keep::World);
    camera.SetPosition(RequestNextPosition());
    camera.SetLocalScale(Vec3::All(1));
    CustomExtensions::SetAllLayer(node(), LayerDefine::LAYER_AVATAR_SHOW);
}

Vec3 ModelShow3DMgr::RequestNextPosition() {
    // The new camera is already a child at this point, so a count of one means it is alone: it
    // gets x = 100, and the next one 200.
    if (node().childCount() == 1) m_NextCount = 0;
    return {static_cast<float>(++m_NextCount * m_OffsetX), 0, 0};
}

}  // namespace Dorvi
