/*
 * Checks each frame whether the font size differs from the one last noted, and only then measures
 * the font again and rescales the node.
 */
#include "ui/widgets/graphics/bitmap_font_scaling.h"

#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/graphics/bitmap_text.h"
#include "engine/ui/graphics/text.h"

namespace Dorvi {

void BitmapFontScaling::OnUpdate() {
    if (!targetText) targetText = node().GetComponent<Text>();
    // `fontHeight` gives 0 when there is no text or it is no `BitmapText`, so testing it first
    // also guards the access to `targetText`. Sizes are compared as whole numbers.
    if (fontHeight() <= 0 || static_cast<int>(targetText->fontSize()) == textSize) return;
    GetFontSize();
    UpdateScale();
}

float BitmapFontScaling::fontHeight() const {
    const auto* text = dynamic_cast<const BitmapText*>(targetText.Get());
    return text ? text->preferredHeight() : 0;
}

void BitmapFontScaling::GetFontSize() {
    if (!targetText) return;
    textSize = static_cast<int>(targetText->fontSize());
    bitmapFontOriginScale = fontHeight();
}

void BitmapFontScaling::UpdateScale() {
    const bool isKnown = textSize > 0 && bitmapFontOriginScale > 0;
    // Size 30 over a font height of 20 gives a scale of 1.5. Unknown values fall back to 1.
    node().SetLocalScale(Vec3::All(isKnown ? static_cast<float>(textSize) / bitmapFontOriginScale : 1));
}

void BitmapFontScaling::Bind(Fields& fields) {
    fields("targetText", targetText)("textSize", textSize)("bitmapFontOriginScale", bitmapFontOriginScale);
}

}  // namespace Dorvi
