/*
 * Makes the UI component classes known to the component registry and connects the language manager
 * to the translated texts.
 */
#include "ui/panels/panel_components.h"

#include "engine/scene/component_registry.h"
#include "resources/language/i18_mgr.h"
#include "ui/panels/abstract_anim_panel.h"
#include "ui/panels/built_in/exit_panel.h"
#include "ui/panels/built_in/float_message_panel.h"
#include "ui/panels/built_in/lua_panel.h"
#include "ui/panels/built_in/mask_panel.h"
#include "ui/panels/built_in/msg_box_panel.h"
#include "ui/panels/parts/auto_translation.h"
#include "ui/panels/parts/popup_frame.h"
#include "ui/panels/parts/sorting_order_observer.h"
#include "ui/panels/parts/sound_button.h"
#include "ui/panels/parts/tips_panel.h"
#include "ui/panels/parts/toggle_extend.h"
#include "ui/panels/transition/color_fade_transition.h"
#include "ui/panels/ui_mgr.h"

namespace Dorvi {

void RegisterPanelComponents() {
    ComponentRegistry::Add<UIRoot, UIMgr, AbstractPage, AbstractPanel, AbstractAnimPanel>();
    ComponentRegistry::Add<MaskPanel, MyMaskPanel, FloatMessagePanel, FloatMessageItem, MsgBoxPanel, ExitPanel>();
    ComponentRegistry::Add<LuaPanel, TransitionPanel, ColorFadeTransition>();
    ComponentRegistry::Add<AutoTranslation, PopupFrame, SoundButton, SortingOrderObserver, TipsPanel, ToggleExtend>();
    // The function looks up the texts under the UI root when it is called, so those created after
    // registration are covered too. It returns early while there is no root, so the hook can be
    // set before the UI exists.
    I18Mgr::S()->reTranslateAll = &AutoTranslation::ReTranslationAll;
}

}  // namespace Dorvi
