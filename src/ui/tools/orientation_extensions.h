#pragma once

namespace Dorvi::CustomExtensions {

/// Lays the UI out for a screen of 750 x 1334, or of 1334 x 750. The window itself cannot be turned.
void SetGameOrientatio(bool isPortrait);

}  // namespace Dorvi::CustomExtensions
