#include "core/base/enum_name.h"

namespace Dorvi {

std::string_view EnumSpelling::EnumeratorIn(std::string_view signature) {
    // "... [with auto Member = Dorvi::Color::Red]", or "... = (Dorvi::Color)7]" for a value without a name.
    signature.remove_suffix(1);
    const std::string_view name = signature.substr(signature.find_last_of(" :)") + 1);
    const bool isNumber = name.empty() || name[0] == '-' || (name[0] >= '0' && name[0] <= '9');
    return isNumber ? std::string_view() : name;
}

}  // namespace Dorvi
