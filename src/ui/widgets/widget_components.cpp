/*
 * Enters the widget components into the component registry, one group to a call. The type lists
 * are all that is passed, so a new widget needs its header included above and its name in one of
 * the lists.
 */
#include "ui/widgets/widget_components.h"

#include "engine/scene/component_registry.h"
#include "ui/widgets/animation/alpha_gradient.h"
#include "ui/widgets/animation/auto_disable_behaviour.h"
#include "ui/widgets/animation/circle_rotate_anim.h"
#include "ui/widgets/animation/cloud_anim.h"
#include "ui/widgets/animation/flip_anim.h"
#include "ui/widgets/animation/position_tween_behaviour.h"
#include "ui/widgets/animation/rotate_forever.h"
#include "ui/widgets/animation/star_anim.h"
#include "ui/widgets/animation/switch_anim_shader_effect.h"
#include "ui/widgets/animation/tween_behaviour.h"
#include "ui/widgets/buttons/button_sound_compo.h"
#include "ui/widgets/buttons/pop_button.h"
#include "ui/widgets/buttons/popup_action.h"
#include "ui/widgets/buttons/popup_menu.h"
#include "ui/widgets/buttons/stack_menu.h"
#include "ui/widgets/counters/multi_step_progress_bar.h"
#include "ui/widgets/counters/number_update_anim.h"
#include "ui/widgets/counters/text_count_changer.h"
#include "ui/widgets/counters/time_label.h"
#include "ui/widgets/graphics/bitmap_font_scaling.h"
#include "ui/widgets/graphics/raycast_area.h"
#include "ui/widgets/graphics/text_under_line.h"
#include "ui/widgets/graphics/ui_mesh_modify.h"
#include "ui/widgets/placement/camera_size_adjuster.h"
#include "ui/widgets/placement/follow_target.h"
#include "ui/widgets/placement/position_adjuster.h"
#include "ui/widgets/placement/progress_position_setter.h"
#include "ui/widgets/placement/rect_transform_modify.h"
#include "ui/widgets/placement/size_adjuster.h"
#include "ui/widgets/scrolling/multi_scroll_rect.h"
#include "ui/widgets/scrolling/scroll_rect_auto_adjust_position.h"
#include "ui/widgets/scrolling/scroll_rect_protect.h"

namespace Dorvi {

// These types can be found in the registry only once this has run.
void RegisterWidgetComponents() {
    // The names are template arguments, so a class that is renamed or removed stops the build here
    // and does not fail at run time.
    ComponentRegistry::Add<StarAnim, SwitchAnimShaderEffect, AutoDisableBehaviour, RotateForever, CircleRotateAnim,
                           CloudAnim, FlipAnim, AlphaGradient, PositionTweenBehaviour>();
    ComponentRegistry::Add<PositionAdjuster, ProgressPositionSetter, RectTransformModify, SizeAdjuster,
                           CameraSizeAdjuster, FollowTarget>();
    ComponentRegistry::Add<RaycastArea, UIMeshModify, TextUnderLine, BitmapFontScaling>();
    // The first two both write the normalized position of their scroll view. They can serve the
    // same one, because a snap always ends between 0 and 1, where ScrollRectProtect changes
    // nothing.
    ComponentRegistry::Add<ScrollRectAutoAdjustPosition, ScrollRectProtect, MultiScrollRect>();
    // The spelling CustomPopopMeau has to match the class's declaration.
    ComponentRegistry::Add<PopButton, ButtonSoundCompo, PopupAction, PopupMenu, CustomPopopMeau>();
    ComponentRegistry::Add<TextCountChanger, TimeLabel, MultiStepProgressBar, NumberUpdateAnim>();
}

}  // namespace Dorvi
