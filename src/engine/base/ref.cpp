/*
 * Raises the `std::logic_error` for following an empty or dead `Ref`, naming its pointer type.
 */
#include "engine/base/ref.h"

#include <stdexcept>

#include "platform/type_name.h"

namespace Engine {

void ThrowNullRef(const std::type_info& pointerType) {
    throw std::logic_error("Followed a null reference: " + Platform::TypeName(pointerType));
}

}  // namespace Engine
