#pragma once

#include "core/engine_names.h"
#include "engine/scene/node.h"

namespace Engine {
class Camera;
}

/// Placing nodes.
namespace Dorvi::CustomExtensions {

/// Puts the node at its parent's origin, unturned, at this scale.
void ResetTrans(Node& node, float scaleRate);
inline void ResetTrs(Node& node) {
    ResetTrans(node, 1);
}
void ResetLocalPos(Node& node);
void ResetLocalAngle(Node& node);

void SetLocalX(Node& node, float x);
void SetLocalY(Node& node, float y);
void SetLocalZ(Node& node, float z);
/// In the world.
void SetX(Node& node, float x);
void SetY(Node& node, float y);
void SetZ(Node& node, float z);
void SetLocalPos(Node& node, Vec3 position);
void SetPos(Node& node, Vec3 position);
void SetAngle(Node& node, Vec3 angles);

/// Turns the node about y until its z axis points at the target.
void LookAtXZ(Node& node, Vec3 target);

/// These put a node of the UI over a point of the scene, or of the screen, with a local z of 0.
void ScenePosition2UIPosition(const Camera& sceneCamera, const Camera& uiCamera, Vec3 posInScene, Node& uiTarget);
void ScreenPosition2UIPosition(const Camera& sceneCamera, const Camera& uiCamera, Vec3 posInScreen, Node& uiTarget);
/// The point of the scene that lies under a world point of the UI.
Vec3 UIPosToScenePos(const Camera& sceneCamera, const Camera& uiCamera, Vec3 uiPos);

/// Between pixels and density-independent ones, without the rounding of `DisplayMetricsUtil`.
float Pixel2DP(float pixel);
float DP2Pixel(float dp);

}  // namespace Dorvi::CustomExtensions
