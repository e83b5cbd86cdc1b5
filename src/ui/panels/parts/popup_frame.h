#pragma once

#include "core/engine_names.h"
#include "engine/animation/tween.h"
#include "engine/base/value.h"
#include "engine/scene/component.h"

namespace Dorvi {

/// The window of a popup. It fades out for as long as another popup lies over it, so that popups which open
/// together are seen one after the other and not as a heap. Its node needs a `CanvasGroup`.
class PopupFrame final : public Component {
protected:
    void OnCreate() override;

private:
    void OnPanelUpdate(int key, const Args& args);
    bool IsUnderAnother() const;

    bool m_IsCovered = false;
    Tween m_Fade;
};

}  // namespace Dorvi
