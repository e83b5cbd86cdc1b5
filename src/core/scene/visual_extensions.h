#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/engine_names.h"
#include "engine/scene/node.h"

namespace Engine {
class Animator;
class RenderTexture;
class Texture;
}  // namespace Engine

/// Clips, renderers and textures.
namespace Dorvi::CustomExtensions {

/// Holds the pose that the clip has at this share of its length.
void SampleAnim(Animator& animator, std::string_view stateName, float normalizedTime);
/// At normal speed, whatever it was.
void PlayAnim(Animator& animator, std::string_view stateName);
/// Makes the clip send a message when it ends. In spite of its name it starts nothing.
void AddAnimationEventAndPlay(Animator& animator, std::string_view clipName, std::string evnetFunction);

/// What the node's own renderer covers in the world; zero without one.
Vec3 GetMeshSize(const Node& root);
/// The mean of the centres of the renderers on and under the node; zero without any.
Vec3 GetMeshCenter(const Node& root);

/// A square copy of what was drawn, from its bottom-left corner and at its scale.
std::shared_ptr<Texture> toTexture2D(const RenderTexture& source, int size);

}  // namespace Dorvi::CustomExtensions
