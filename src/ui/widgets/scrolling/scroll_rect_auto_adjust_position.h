#pragma once

#include "core/engine_names.h"
#include "engine/animation/tween.h"
#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer_event.h"
#include "ui/lists/layout.h"

namespace Engine {
class ScrollRect;
}  // namespace Engine

namespace Dorvi {

/// Makes a scroll view come to rest on one of several evenly spaced pages. It stands on the scroll view's node.
class ScrollRectAutoAdjustPosition final : public Component, public DragHandler {
public:
    /// With fewer than two pages nothing snaps.
    void EnableAutoAdjust(int count);
    /// Towards the greater normalized position, which is right or up, and towards the lesser.
    void Move2Next() { Move2Target(position() + m_CellPrecent); }
    void Move2Pre() { Move2Target(position() - m_CellPrecent); }
    /// Glides to the page nearest to this normalized position.
    void Move2Target(float precent);

    void OnBeginDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void Bind(Fields& fields) override;

protected:
    void OnCreate() override { EnableAutoAdjust(m_Count); }

private:
    float position() const;

    Layout m_Layout = Layout::Vertical;
    Ref<ScrollRect> m_ScrollRect;
    Tween m_AdjustTween;
    int m_Count = 0;
    float m_CellPrecent = 0;
    Vec2 m_BeginPosition;
};

}  // namespace Dorvi
