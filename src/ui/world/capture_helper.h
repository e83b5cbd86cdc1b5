#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/base/run.h"
#include "core/engine_names.h"
#include "engine/base/ref.h"
#include "engine/render/texture.h"
#include "engine/scene/routine.h"

namespace Engine {
class Camera;
class Node;
}  // namespace Engine

/// Pictures of the screen, saved as JPEG files in the folder "Capture" of the data folder. Each capture is a routine
/// for the caller to run, and takes its picture at the end of the frame. Places and sizes are logical pixels from the
/// bottom left. A failure is logged.
namespace Dorvi::CaptureHelper {

/// The texture is null when drawing failed, and the path empty when nothing was saved.
using TextureListener = Run<const std::shared_ptr<Texture>&, const std::string&>;
using FileListener = Run<bool, const std::string&>;

/// The whole screen as one camera sees it.
Routine Capture(Ref<Camera> camera, bool autoSave, TextureListener listener);

/// Fails for a rectangle that is empty or not wholly on the screen. With `sendEvent`, `OnShareCaptureEnd` is sent
/// between reading the pixels and writing the file, and after a failed reading too.
Routine CaptureScreenTexture(std::string prefixName, float capX, float capY, int width, int height,
                             FileListener callBack, bool sendEvent);

/// The rectangle between two nodes of the UI. With `sendEvent`, `OnShareCaptureBegin` comes first, so that a screen
/// can hide what does not belong in the picture.
Routine CaptureAsUITransform(std::string prefixName, Ref<Node> leftBottom, Ref<Node> topRight, FileListener callBack,
                             bool sendEvent);

/// A file for each frame of each camera.
std::string GetTextureSavePath(const Camera& camera);
/// One file for each prefix, which the next capture replaces.
std::string GetTextureSavePath(std::string_view prefixName);

}  // namespace Dorvi::CaptureHelper
