/*
 * Picks the camera that shows a node and converts points between the screen and the node's local
 * space through world space. The point helpers all go through CameraOf.
 */
#include "engine/ui/screen_space.h"

#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas.h"

namespace Engine {

Camera* CameraOf(const Node& node) {
    const Canvas* canvas = node.GetComponentInParent<Canvas>();
    if (Camera* own = canvas ? canvas->camera() : nullptr) return own;

    // Under a canvas it is the canvas's layer that counts, not the node's own.
    const int layer = (canvas ? canvas->node() : node).layer();
    Camera* top = nullptr;
    for (Camera* camera : Camera::all()) {
        if (camera->targetTexture() || !camera->Sees(layer)) continue;
        // At equal depth the later camera in the list wins.
        if (!top || camera->depth() >= top->depth()) top = camera;
    }
    return top;
}

Vec2 ScreenToLocal(const Node& node, Vec2 screenPoint) {
    const Camera* camera = CameraOf(node);
    return node.localToWorld().Unmap(camera ? camera->ScreenToWorldPoint(screenPoint).xy() : screenPoint);
}

Vec2 LocalToScreen(const Node& node, Vec2 localPoint) {
    const Camera* camera = CameraOf(node);
    const Vec2 world = node.localToWorld().Map(localPoint);
    return camera ? camera->WorldToScreenPoint(world).xy() : world;
}

Vec2 ScreenCenter(const Node& node) {
    return LocalToScreen(node, node.rect().center());
}

bool ContainsScreenPoint(const Node& node, Vec2 screenPoint) {
    // A node scaled to nothing has no inverse transform, so it is ruled out before ScreenToLocal.
    return node.localToWorld().determinant() != 0 && node.rect().Contains(ScreenToLocal(node, screenPoint));
}

}  // namespace Engine
