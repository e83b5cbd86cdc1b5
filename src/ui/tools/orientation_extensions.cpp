/*
 * Switches the reference resolution of the root canvas, which is reached through the UI manager,
 * so its root must exist first.
 */
#include "ui/tools/orientation_extensions.h"

#include "engine/ui/canvas.h"
#include "ui/panels/ui_mgr.h"

namespace Dorvi::CustomExtensions {

void SetGameOrientatio(bool isPortrait) {
    constexpr Vec2 kPortrait{750, 1334};
    constexpr Vec2 kLandscape{1334, 750};
    UIMgr::S()->uiRoot()->rootCanvas().SetReferenceResolution(isPortrait ? kPortrait : kLandscape);
}

}  // namespace Dorvi::CustomExtensions
