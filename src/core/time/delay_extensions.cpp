/*
 * Runs a call from a coroutine after a wait; a delay of zero or less waits one frame.
 */
#include "core/time/delay_extensions.h"

namespace Dorvi::CustomExtensions {
namespace {

// The parameters are taken by value because the coroutine outlives the call that creates it.
Routine CallLater(Action call, float delay) {
    co_await (delay > 0 ? WaitRealSeconds(delay) : NextFrame());
    call();
}

}  // namespace

RoutineId CallWithDelay(Component& behaviour, Action call, float delay) {
    return behaviour.StartRoutine(CallLater(std::move(call), delay));
}

}  // namespace Dorvi::CustomExtensions
