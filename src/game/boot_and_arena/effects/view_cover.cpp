/*
 * Sets the node's scale to the screen's height over the least height, at creation and after each
 * resize.
 */
#include "game/boot_and_arena/effects/view_cover.h"

#include "engine/render/screen.h"
#include "engine/scene/node.h"

namespace Tallowin::Game {

void ViewCover::OnCreate() {
    Screen::onResized().Add(this, &ViewCover::Fit);
    Fit();
}

void ViewCover::Fit() {
    node().SetLocalScale(Vec3::All(Screen::height() / Screen::kMinHeight));
}

}  // namespace Tallowin::Game
