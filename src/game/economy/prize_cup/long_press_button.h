#pragma once

#include "engine/ui/controls/button.h"
#include "game/prelude.h"

namespace Tallowin::Game {

/// A button that also tells when it has been held down for a moment.
class LongPressButton final : public Button {
public:
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    Event<> onLongPress;

private:
    RoutineId m_Hold{};
};

}  // namespace Tallowin::Game
