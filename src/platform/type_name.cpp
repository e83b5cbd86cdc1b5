/*
 * Turns compiler symbols into readable type names through the C++ ABI's demangler. The dotted and
 * short forms are both cut from what `TypeName` gives.
 */
#include "platform/type_name.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>

#include "platform/text/strings.h"

namespace Platform {

std::string Demangle(const char* symbol) {
    // The demangler allocates its result with malloc, hence `std::free` as the deleter.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(symbol, nullptr, nullptr, nullptr),
                                                      std::free);
    return name ? name.get() : symbol;
}

std::string TypeName(const std::type_info& type) {
    return Demangle(type.name());
}

std::string DottedTypeName(const std::type_info& type) {
    return ReplaceAll(TypeName(type), "::", ".");
}

std::string ShortTypeName(const std::type_info& type) {
    const std::string name = TypeName(type);
    std::size_t start = 0;
    int depth = 0;
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (name[i] == '<') ++depth;
        if (name[i] == '>') --depth;
        // Colons inside template arguments do not count: "A::B<C::D>" gives "B<C::D>".
        if (name[i] == ':' && depth == 0) start = i + 1;
    }
    return name.substr(start);
}

}  // namespace Platform
