#pragma once

namespace Engine {

/// Registers the components of this folder, and tells the gestures how to find out what is over the UI.
void RegisterUIToolkit();

}  // namespace Engine
