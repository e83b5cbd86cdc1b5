#pragma once

#include "core/engine_names.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"

namespace Engine {
class Text;
}  // namespace Engine

namespace Dorvi {

/// Underlines a text with a row of underscores, in a child of the text that looks like it.
class TextUnderLine final : public Component {
public:
    /// Runs before the first frame. Called again, it fits the line to the present text.
    void CreatUnderLine();

    void Bind(Fields& fields) override;

    Ref<Text> targetText;

protected:
    void OnStart() override { CreatUnderLine(); }

private:
    Ref<Text> m_Line;
};

}  // namespace Dorvi
