#pragma once

#include <exception>

#include "platform/console.h"

namespace Engine {

/// Runs game code on the engine's behalf: an exception is logged and the frame goes on. False after an exception.
template <class F>
bool Guarded(F&& function) {
    try {
        function();
        return true;
    } catch (const std::exception& exception) {
        Platform::Console::Exception(exception);
        return false;
    }
}

}  // namespace Engine
