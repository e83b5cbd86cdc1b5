#pragma once

#include "core/engine_names.h"
#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"

namespace Dorvi {

/// Puts a node between two local positions, like the marker on a progress bar.
class ProgressPositionSetter final : public Component {
public:
    /// 0 is the start and 1 the end; it is not clamped.
    float progress() const { return m_Progress; }
    void SetProgress(float progress);

    void Bind(Fields& fields) override;

private:
    float m_Progress = 0;
    Ref<Node> m_Target;
    Vec3 m_StartLocalPosition;
    Vec3 m_EndLocalPosition;
};

}  // namespace Dorvi
