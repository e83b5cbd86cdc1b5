#pragma once

namespace Dorvi {

/// Registers the components of this folder, and has its texts translated anew when the language changes.
void RegisterPanelComponents();

}  // namespace Dorvi
