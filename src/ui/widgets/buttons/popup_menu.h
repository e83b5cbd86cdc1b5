#pragma once

#include <string_view>

#include "core/engine_names.h"
#include "engine/base/callback.h"
#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "ui/widgets/buttons/stack_menu.h"

namespace Engine {
class Image;
}  // namespace Engine

namespace Dorvi {

/// A menu that code fills: its template holds spare buttons, each with a child "Text", which are claimed one by one.
class PopupMenu final : public StackMenu {
public:
    PopupMenu() : StackMenu(kGap) {}

    void SetControllerButtonText(std::string_view text);
    /// Frees every button. They show until the menu next moves.
    void ResetSubButtons() { m_ButtonCount = 0; }
    /// False when no button is spare.
    bool AddSubButton(std::string_view name, Action listener);
    /// Gives the button for the caller to dress; null when none is spare.
    Node* AddCustomSubButton(Action listener);

    void RotateDirImage(Vec3 angles, float duration) override;
    void Bind(Fields& fields) override;

private:
    static constexpr float kGap = 5;

    Ref<Image> m_DirImage;
};

}  // namespace Dorvi
