#pragma once

#include "engine/render/atlas/bitmap.h"

namespace Engine {

class Camera;

/// Turns the scene into pictures. Nothing here is part of `Runtime::Frame`, so a run that never asks for a picture
/// never starts video; one that asks without a window gets it off screen.
namespace Rendering {

/// Registers the components and asset kinds of this folder.
void Register();

/// Draws every camera, those with a target texture first, and leaves the window ready to present.
void DrawFrame();
/// The screen as it looks now, at the window's true resolution and without the bars.
Bitmap Capture();
/// The same, with only what one camera sees.
Bitmap Capture(const Camera& camera);
/// Draws one camera into its target texture now, rather than with the next picture.
void Render(const Camera& camera);

/// What the last picture cost.
int drawCalls();
/// Glyphs and pictures drawn into the atlas for the frame that showed them, since the start; those made ready in
/// the background do not count.
int picturesPaintedWithFrames();

}  // namespace Rendering
}  // namespace Engine
