#include "engine/ui/controls/button.h"

namespace Engine {

void Button::OnPointerClick(const PointerEvent& event) {
    // A click sent by code need not come after an up.
    OnPointerUp(event);
    if (IsUsable()) onClick();
}

}  // namespace Engine
