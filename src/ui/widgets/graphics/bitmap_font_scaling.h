#pragma once

#include "core/engine_names.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"

namespace Engine {
class Text;
}  // namespace Engine

namespace Dorvi {

/// Makes a `BitmapText`, whose characters have one fixed size, follow its font size by scaling the node. Any other
/// text is left alone.
class BitmapFontScaling final : public Component {
public:
    /// Notes the text's font size and its font's own height.
    void GetFontSize();
    void UpdateScale();

    void Bind(Fields& fields) override;

    Ref<Text> targetText;
    int textSize = 0;
    float bitmapFontOriginScale = 0;

private:
    void OnUpdate() override;
    float fontHeight() const;
};

}  // namespace Dorvi
