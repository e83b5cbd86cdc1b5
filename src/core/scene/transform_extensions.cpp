/*
 * Places, turns and scales nodes, and converts points between cameras. The one-axis setters read
 * the whole position, replace one component through `With` and write it back, so the other two
 * keep their values. The camera conversions go through viewport space, which both cameras share:
 * one camera maps the point into it and the other maps it out.
 */
#include "core/scene/transform_extensions.h"

#include <cmath>

#include "engine/render/camera.h"
#include "platform/device.h"

namespace Dorvi::CustomExtensions {
namespace {

Vec3 With(Vec3 vector, float Vec3::*axis, float value) {
    vector.*axis = value;
    return vector;
}

void PlaceAtViewportPoint(const Camera& uiCamera, Vec3 viewport, Node& uiTarget) {
    uiTarget.SetPosition(uiCamera.ViewportToWorldPoint(viewport));
    // Must come after the world placement, which also sets z, from the depth of the viewport
    // point.
    SetLocalZ(uiTarget, 0);
}

}  // namespace

void ResetTrans(Node& node, float scaleRate) {
    ResetLocalPos(node);
    ResetLocalAngle(node);
    node.SetLocalScale(Vec3::All(scaleRate));
}

void ResetLocalPos(Node& node) {
    node.SetLocalPosition({});
}

void ResetLocalAngle(Node& node) {
    node.SetLocalEulerAngles({});
}

void SetLocalX(Node& node, float x) {
    node.SetLocalPosition(With(node.localPosition(), &Vec3::x, x));
}

void SetLocalY(Node& node, float y) {
    node.SetLocalPosition(With(node.localPosition(), &Vec3::y, y));
}

void SetLocalZ(Node& node, float z) {
    node.SetLocalPosition(With(node.localPosition(), &Vec3::z, z));
}

void SetX(Node& node, float x) {
    node.SetPosition(With(node.position(), &Vec3::x, x));
}

void SetY(Node& node, float y) {
    node.SetPosition(With(node.position(), &Vec3::y, y));
}

void SetZ(Node& node, float z) {
    node.SetPosition(With(node.position(), &Vec3::z, z));
}

void SetLocalPos(Node& node, Vec3 position) {
    node.SetLocalPosition(position);
}

void SetPos(Node& node, Vec3 position) {
    node.SetPosition(position);
}

// These angles are relative to the parent, whereas `SetPos` works in the world.
void SetAngle(Node& node, Vec3 angles) {
    node.SetLocalEulerAngles(angles);
}

void LookAtXZ(Node& node, Vec3 target) {
    const Vec3 way = target - node.position();
    // Straight above or below there is no direction to face, so the node keeps its rotation.
    if (way.x == 0 && way.z == 0) return;
    float yaw = std::atan2(way.x, way.z) * kRadToDeg;
    // The yaw so far is a world angle, but the node takes a local one. A target straight along +x
    // gives 90, and under a parent turned by 30 the node gets 60. Subtracting like this relies on
    // ancestors that turn about y alone.
    for (const Node* above = node.parent(); above; above = above->parent()) yaw -= above->localEulerAngles().y;
    node.SetLocalEulerAngles({0, yaw, 0});
}

void ScenePosition2UIPosition(const Camera& sceneCamera, const Camera& uiCamera, Vec3 posInScene, Node& uiTarget) {
    PlaceAtViewportPoint(uiCamera, sceneCamera.WorldToViewportPoint(posInScene), uiTarget);
}

void ScreenPosition2UIPosition(const Camera& sceneCamera, const Camera& uiCamera, Vec3 posInScreen, Node& uiTarget) {
    PlaceAtViewportPoint(uiCamera, sceneCamera.ScreenToViewportPoint(posInScreen), uiTarget);
}

Vec3 UIPosToScenePos(const Camera& sceneCamera, const Camera& uiCamera, Vec3 uiPos) {
    return sceneCamera.ViewportToWorldPoint(uiCamera.WorldToViewportPoint(uiPos)).xy();
}

// At twice the default density, 100 pixels give 50.
float Pixel2DP(float pixel) {
    return pixel * Platform::Device::kDefaultDpi / Platform::Device::dpi();
}

float DP2Pixel(float dp) {
    return Platform::Device::dpi() / Platform::Device::kDefaultDpi * dp;
}

}  // namespace Dorvi::CustomExtensions
