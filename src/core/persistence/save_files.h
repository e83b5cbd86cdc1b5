#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <typeinfo>

/// Where the save files of the data classes lie, and what they are called.
namespace Dorvi::SaveFiles {

/// "cache" in the data folder, created on first use, with a closing "/".
const std::string& folder();

/// The 32-bit hash that hides a class's name. Changing it would orphan every existing save.
std::int32_t HashName(std::string_view name);

/// The file of a data class: its dotted full name, or with `hashed` the decimal hash of that.
std::string PathOf(const std::type_info& dataClass, bool hashed);

/// Moves a file that did not load out of the way of the next save, and logs where to. A missing file needs no keeping.
/// False when the file is still in its place.
bool KeepAside(const std::string& path);

}  // namespace Dorvi::SaveFiles
