/*
 * Places an image and a text side by side as one block, from their preferred widths.
 */
#include "ui/lists/ui_center_helper.h"

#include "core/scene/transform_extensions.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"

namespace Dorvi::UICenterHelper {

void CenterImageWithText(Image& image, Text& text, float offset) {
    const float imageWidth = image.preferredWidth();
    // Widths of 40 and 100 with an offset of 10 start at -75: the image's centre goes to -55 and
    // the text's left edge to -25.
    const float left = -(imageWidth + offset + text.preferredWidth()) / 2;
    CustomExtensions::SetLocalX(image.node(), left + imageWidth / 2);
    CustomExtensions::SetLocalX(text.node(), left + imageWidth + offset);
}

}  // namespace Dorvi::UICenterHelper
