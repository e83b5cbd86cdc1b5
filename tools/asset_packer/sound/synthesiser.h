#pragma once

#include <string>
#include <string_view>

namespace Packer {

/// Renders the text of a `.sound.json` file into the bytes of a WAV file (mono, 16 bits, 44.1 kHz). The same text
/// always gives the same bytes. Throws `std::runtime_error` saying what is wrong with a bad description.
std::string SynthesiseSound(std::string_view json);

}  // namespace Packer
