/*
 * Rethrows a captured exception to learn its type, and logs one not derived from std::exception
 * under a fixed text.
 */
#include "core/base/e_runner.h"

#include <stdexcept>

#include "core/base/log.h"

namespace Dorvi {

void ERunner::Report(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& exception) {
        Log::e(exception);
    } catch (...) {
        Log::e(std::runtime_error("An exception of an unknown type"));
    }
}

}  // namespace Dorvi
