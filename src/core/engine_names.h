#pragma once

namespace Engine {}

namespace Dorvi {

// The framework is written in the engine's terms.
using namespace Engine;

}  // namespace Dorvi
