/*
 * Enters the component types of the arena, its effects and its visual helpers in
 * `ComponentRegistry`, in one call grouped by area. A new component that a template has to name
 * belongs in one of these lists.
 */
#include "game/boot_and_arena/arena_components.h"

#include "engine/scene/component_registry.h"
#include "game/boot_and_arena/arena/ball_mgr.h"
#include "game/boot_and_arena/arena/fail_panel.h"
#include "game/boot_and_arena/arena/over_wall.h"
#include "game/boot_and_arena/arena/tool_balls.h"
#include "game/boot_and_arena/effects/camera_shaker.h"
#include "game/boot_and_arena/effects/com_bo_base.h"
#include "game/boot_and_arena/effects/game_cam_mgr.h"
#include "game/boot_and_arena/effects/particle_ctrller.h"
#include "game/boot_and_arena/effects/view_cover.h"
#include "game/boot_and_arena/visuals/decorations.h"
#include "game/boot_and_arena/visuals/draw_order.h"
#include "game/boot_and_arena/visuals/frame_anim.h"
#include "game/boot_and_arena/visuals/show_fps.h"
#include "game/boot_and_arena/visuals/toggle_extend.h"

namespace Tallowin::Game {

void RegisterArenaComponents() {
    // `ToolBall` is not listed, because it is only the shared base of `AnyBall` and `SuckBall`,
    // which are. `BallBase` is their base too, but is also registered in its own right.
    ComponentRegistry::Add<BallMgr, BallBase, AnyBall, SuckBall, OverWall, FailPanel>();
    ComponentRegistry::Add<GameCamMgr, CameraShaker, ViewCover, ComBoBase, ParticleCtrller>();
    ComponentRegistry::Add<ImageFrameAnim, SpriteRenderFrameAnim, ItemAnim, AutoSwitchCash, MyMask, ShowFps>();
    ComponentRegistry::Add<PosRendererSorter, AdjustAxis, SpriteText, UISortingOrderObserver>();
    ComponentRegistry::Add<EffectSortingOrderObserver, ToggleExtend_Color, ToggleExtend_Scale>();
}

}  // namespace Tallowin::Game
