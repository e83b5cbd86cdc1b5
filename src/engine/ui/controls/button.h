#pragma once

#include "engine/base/event.h"
#include "engine/ui/controls/selectable.h"

namespace Engine {

/// A control that fires `onClick`. A listener may destroy the button or close its panel.
class Button : public Selectable, public ClickHandler {
public:
    /// Does nothing unless the button `IsUsable`.
    void OnPointerClick(const PointerEvent& event) override;

    Event<> onClick;
};

}  // namespace Engine
