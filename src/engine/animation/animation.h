#pragma once

/// What the runtime calls of this folder. Clip players and particles step in their own frame hooks.
namespace Engine::Animation {

/// Registers the components and asset kinds of this folder.
void Register();
void StepTweens();
/// Drops every tween without completing it.
void Shutdown();

}  // namespace Engine::Animation
