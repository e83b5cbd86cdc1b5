#pragma once

#include "core/engine_names.h"
#include "engine/animation/ease.h"
#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"

namespace Dorvi {

/// Opens a small popup at the pointer, so that it extends towards the middle of the screen and stays inside this
/// node's rectangle.
class PositionAdjuster final : public Component {
public:
    void AdjustPosition();

    void Bind(Fields& fields) override;

protected:
    void OnCreate() override;

private:
    Ref<Node> m_Root;
    Vec2 m_Offset;
    float m_AnimTime = 0.2f;
    Ease m_AnimEase = Ease::OutQuint;
    Rect m_ParentRect;
    /// The pivot at which the popup is measured against the area, before it takes the pivot that it opens with.
    Vec2 m_CenterVec{0.5f, 0.5f};
};

}  // namespace Dorvi
