/*
 * Fills the registries through which data refers to code by name: components, enumerations and
 * panel methods. `EventTrigger` resolves its event through the enumerations added here, so this
 * has to run before trigger parameters are read.
 */
#include "ui/tutorial/tutorial_components.h"

#include "engine/scene/component_registry.h"
#include "ui/tutorial/config/enum_registry.h"
#include "ui/tutorial/config/method_registry.h"
#include "ui/tutorial/panels/guide_hand_panel.h"
#include "ui/tutorial/panels/guide_highlight_mask.h"
#include "ui/tutorial/panels/guide_mask_panel.h"
#include "ui/tutorial/panels/guide_words_panel.h"
#include "ui/tutorial/panels/highlight_mask_panel.h"

namespace Dorvi {

void RegisterTutorialComponents() {
    ComponentRegistry::Add<GuideHandPanel, GuideHighlightMask, GuideMaskPanel, GuideWordsPanel, HighlightMaskPanel>();
    EnumRegistry::Add<EngineEventID, SDKEventID, EngineUI, SDKUI>();
    // The text is the key and doesn't follow the C++ name, so renaming the method must leave it as
    // it is.
    MethodRegistry::Add<AbstractPanel>("CloseSelfPanel", &AbstractPanel::CloseSelfPanel);
    MethodRegistry::Add<AbstractPanel>("HideSelfPanel", &AbstractPanel::HideSelfPanel);
    MethodRegistry::Add<AbstractPanel>("ShowSelfPanel", &AbstractPanel::ShowSelfPanel);
}

}  // namespace Dorvi
