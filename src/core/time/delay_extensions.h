#pragma once

#include "core/engine_names.h"
#include "engine/scene/component.h"

namespace Dorvi::CustomExtensions {

/// Calls once after `delay` seconds of real time, and in the next frame at the earliest. It is one of the behaviour's
/// routines, and so is dropped when its node is switched off or destroyed.
RoutineId CallWithDelay(Component& behaviour, Action call, float delay);

}  // namespace Dorvi::CustomExtensions
