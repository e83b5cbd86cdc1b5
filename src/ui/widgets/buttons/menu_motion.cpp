/*
 * Starts the slides and arrow turns of the menus, each in place of the tweens already on that
 * node.
 */
#include "ui/widgets/buttons/menu_motion.h"

#include <utility>

#include "engine/animation/tweens.h"
#include "engine/scene/node.h"
#include "engine/ui/graphics/image.h"

namespace Dorvi::MenuMotion {

float Slide(Node& item, Vec3 to, float speed, Action onArrival) {
    // 100 units at speed 200 take 0.5 seconds; a speed of 0 or less gives 0 instead of a division.
    const float duration = speed > 0 ? (to - item.localPosition()).length() / speed : 0;
    Tweens::Kill(item);
    Tweens::LocalMove(item, to, duration).OnComplete(std::move(onArrival));
    return duration;
}

void Turn(Image* arrow, Vec3 angles, float duration) {
    if (!arrow) return;
    Tweens::Kill(arrow->node());
    Tweens::LocalRotate(arrow->node(), angles, duration);
}

}  // namespace Dorvi::MenuMotion
