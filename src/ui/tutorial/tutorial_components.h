#pragma once

namespace Dorvi {

/// Registers the tutorial's components, and the framework's names that its tables may use.
void RegisterTutorialComponents();

}  // namespace Dorvi
