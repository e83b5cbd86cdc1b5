/*
 * Adds the guide's panel and its mask control to the component registry, both in one call.
 */
#include "game/economy/guide/guide_components.h"

#include "engine/scene/component_registry.h"
#include "game/economy/guide/circle_shader_control.h"
#include "game/economy/guide/my_guide_panel.h"

namespace Tallowin::Game {

void RegisterGuideComponents() {
    ComponentRegistry::Add<MyGuidePanel, CircleShaderControl>();
}

}  // namespace Tallowin::Game
