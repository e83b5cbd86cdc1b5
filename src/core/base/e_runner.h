#pragma once

#include <concepts>
#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

#include "core/base/run.h"

namespace Dorvi {

/// Calls a hook or a callback whose failure must not end the caller's own work. A callback that was never set counts
/// as failed; one whose owner has gone does not.
class ERunner {
public:
    /// False, with the exception in the log, when the call failed.
    template <class... Values, std::invocable<Values...> F>
    static bool Run(F&& callback, Values&&... values) {
        std::exception_ptr failure;
        if (!Run(failure, callback, std::forward<Values>(values)...)) Report(failure);
        return !failure;
    }

    /// The same, but the exception is handed back and nothing is logged.
    template <class... Values, std::invocable<Values...> F>
    static bool Run(std::exception_ptr& failure, F&& callback, Values&&... values) {
        failure = nullptr;
        try {
            if constexpr (std::derived_from<std::remove_cvref_t<F>, CallbackBase>) {
                if (callback.empty()) throw std::bad_function_call();
            }
            std::invoke(callback, std::forward<Values>(values)...);
        } catch (...) {
            failure = std::current_exception();
        }
        return !failure;
    }

private:
    static void Report(const std::exception_ptr& failure);
};

}  // namespace Dorvi
