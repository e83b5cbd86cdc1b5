/*
 * Hands four component types to the registry, ties each of two file suffixes to the ClipSet parser
 * that reads it, and passes the tween calls on to the static functions of TweenState.
 */
#include "engine/animation/animation.h"

#include "engine/animation/animator.h"
#include "engine/animation/clip_set.h"
#include "engine/animation/line_renderer.h"
#include "engine/animation/particle_system.h"
#include "engine/animation/skeleton.h"
#include "engine/animation/tween_state.h"
#include "engine/scene/component_registry.h"

namespace Engine::Animation {

void Register() {
    ComponentRegistry::Add<Animator, Skeleton, ParticleSystem, LineRenderer>();
    Assets::RegisterKind(".clips.json", &ClipSet::ParseClips);
    Assets::RegisterKind(".skeleton.json", &ClipSet::ParseSkeleton);
}

void StepTweens() {
    TweenState::StepAll();
}

void Shutdown() {
    TweenState::DestroyAll();
}

}  // namespace Engine::Animation
