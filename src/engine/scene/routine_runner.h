#pragma once

#include "engine/scene/routine.h"

namespace Engine {

class Component;

/// Steps the routines of all components, oldest first. Game code goes through `Component::StartRoutine`.
namespace RoutineRunner {

RoutineId Start(Component& owner, Routine routine);
/// A stopped routine is never resumed. Its locals are destroyed by the next `FreeEnded`.
void Stop(const Component& owner, RoutineId id);
void StopAll(const Component& owner);

void StepFrame();
void StepEndOfFrame();
/// Must not be called while a routine runs.
void FreeEnded();

}  // namespace RoutineRunner
}  // namespace Engine
