#include "ui/lists/ui_center_helper.h"

#include "engine/scene/node.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"

namespace Dorvi::UICenterHelper {
namespace {

void SetLocalX(Node& node, float x) {
    const Vec3 position = node.localPosition();
    node.SetLocalPosition({x, position.y, position.z});
}

}  // namespace

void CenterImageWithText(Image& image, Text& text, float offset) {
    const float imageWidth = image.preferredWidth();
    const float left = -(imageWidth + offset + text.preferredWidth()) / 2;
    SetLocalX(image.node(), left + imageWidth / 2);
    SetLocalX(text.node(), left + imageWidth + offset);
}

}  // namespace Dorvi::UICenterHelper
