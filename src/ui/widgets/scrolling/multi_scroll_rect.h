#pragma once

#include "core/engine_names.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer_event.h"

namespace Engine {
class ScrollRect;
}  // namespace Engine

namespace Dorvi {

/// Lets a drag on an inner scroll view move an outer one too.
class MultiScrollRect final : public Component, public DragHandler {
public:
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void Bind(Fields& fields) override;

    /// The nearest one above this node, unless it is set.
    Ref<ScrollRect> parentScrollRect;

protected:
    void OnStart() override;
};

}  // namespace Dorvi
