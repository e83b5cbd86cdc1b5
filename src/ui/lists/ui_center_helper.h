#pragma once

#include "core/engine_names.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Dorvi::UICenterHelper {

/// Centres an image and the text after it, `offset` apart, on their parent's origin. The image's pivot must be at its
/// centre and the text's at its left edge.
void CenterImageWithText(Image& image, Text& text, float offset);

}  // namespace Dorvi::UICenterHelper
