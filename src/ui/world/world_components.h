#pragma once

namespace Dorvi {

void RegisterWorldComponents();

}  // namespace Dorvi
