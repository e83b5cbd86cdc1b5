#pragma once

#include <string>
#include <typeinfo>

namespace Platform {

/// A symbol as it is written in code, or as it came when it is not a C++ one.
std::string Demangle(const char* symbol);

/// The name of a type as it is written in code: "Dorvi::Timer".
std::string TypeName(const std::type_info& type);

/// The name as stored files and settings spell it: "Dorvi.Timer".
std::string DottedTypeName(const std::type_info& type);

/// The name without namespaces and enclosing classes: "Timer". Template arguments keep theirs.
std::string ShortTypeName(const std::type_info& type);

}  // namespace Platform
