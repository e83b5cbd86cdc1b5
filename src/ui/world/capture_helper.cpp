/*
 * Takes a picture from a camera or from part of the screen, writes it as a JPEG and reports to a
 * callback. The routines wait for the end of the frame and then read and save inside Guarded, so
 * that a failure there still leads to the callback. CaptureAsUITransform only works out a
 * rectangle and leaves the rest to CaptureScreenTexture. File names are hashes, so a caller learns
 * the place from the callback or from GetTextureSavePath.
 */
#include "ui/world/capture_helper.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include <fmt/core.h>

#include "core/base/log.h"
#include "core/events/event_ids.h"
#include "core/events/event_system.h"
#include "core/files/file_path.h"
#include "core/persistence/save_files.h"
#include "engine/base/guard.h"
#include "engine/render/camera.h"
#include "engine/render/rendering.h"
#include "engine/render/screen.h"
#include "engine/scene/node.h"
#include "engine/scene/time.h"
#include "platform/files/file.h"
#include "platform/version.h"
#include "ui/panels/ui_mgr.h"
#include "ui/panels/ui_root.h"

namespace Dorvi::CaptureHelper {
namespace {

/// The UI stands far from the origin, where a whole number of pixels may come out a hair short.
constexpr float kPixelSlack = 0.05f;

int Truncated(float pixels) {
    // 99.97 becomes 100.02 and so 100, where a bare cast would give 99. The clamp keeps large
    // values within what an int can hold, since the cast is undefined beyond that.
    return static_cast<int>(std::clamp(pixels + kPixelSlack, -1e6f, 1e6f));
}

std::string PathOf(std::string_view name) {
    static const std::string m_PersistentDataPath4Capture = FilePath::GetPersistentPath("Capture/");
    return fmt::format("{}{}.jpg", m_PersistentDataPath4Capture, SaveFiles::HashName(name));
}

Bitmap ReadCamera(Camera& camera) {
    auto target = RenderTexture::GetTemporary(Truncated(Screen::width()), Truncated(Screen::height()));
    const std::shared_ptr<RenderTexture> ownTarget = camera.targetTexture();
    camera.SetTargetTexture(target);
    // Guarded, so that the camera gets its own target back even when drawing throws.
    Guarded([&] { Rendering::Render(camera); });
    camera.SetTargetTexture(ownTarget);
    // The pixels have to be copied out before the texture goes back to the pool.
    Bitmap pixels = target->ReadPixels();
    RenderTexture::ReleaseTemporary(std::move(target));
    return pixels;
}

Bitmap ReadScreen(Vec2 corner, int width, int height) {
    const Rect area = Rect::FromCorners(corner, corner + Vec2{static_cast<float>(width), static_cast<float>(height)});
    // What is left to the right of the area and above it. On a screen of 1920 x 1080, an area of
    // 800 x 600 at (100, 50) leaves (1020, 430).
    const Vec2 spare = Screen::size() - area.max();
    // An edge may lie 0.03 pixels outside the screen, but not 0.1.
    if (area.empty() || !(std::min({corner.x, corner.y, spare.x, spare.y}) >= -kPixelSlack)) {
        throw std::out_of_range(fmt::format("Cannot capture {} x {} at ({}, {})", width, height, corner.x, corner.y));
    }

    // The screen is drawn at the window's true resolution, top row first.
    const Bitmap screen = Rendering::Capture();
    const float scale = static_cast<float>(screen.width()) / Screen::width();
    const auto scaled = [scale](float pixels) { return Truncated(pixels * scale); };
    // Rows count from the top here, so the gap above the area becomes its y: at a scale of 2, a
    // gap of 430 starts the crop at row 860.
    const Bitmap part = screen.Cropped(
        {scaled(area.x), scaled(spare.y), std::max(scaled(area.width), 1), std::max(scaled(area.height), 1)});
    // Brings the crop back to the size asked for, such as 1600 x 1200 to 800 x 600.
    return part.width() == width && part.height() == height ? part : part.Resized(width, height);
}

}  // namespace

Routine Capture(Ref<Camera> camera, bool autoSave, TextureListener listener) {
    if (!listener || !camera) co_return;
    co_await EndOfFrame();

    std::shared_ptr<Texture> texture;
    std::string savedAt;
    Guarded([&] {
        // Set before the saving, so that a failed write still hands over the picture, with an
        // empty path.
        texture = std::make_shared<Texture>(ReadCamera(*camera));
        if (!autoSave) return;
        const std::string path = GetTextureSavePath(*camera);
        Platform::ReplaceFile(path, texture->ReadPixels().EncodeJpeg());
        Log::i("Success Save Capture to:{0}", path);
        savedAt = path;
    });
    listener(texture, savedAt);
}

Routine CaptureScreenTexture(std::string prefixName, float capX, float capY, int width, int height,
                             FileListener callBack, bool sendEvent) {
    co_await EndOfFrame();

    Bitmap pixels;
    const bool isRead = Guarded([&] { pixels = ReadScreen({capX, capY}, width, height); });
    // Sent before the encoding and writing, so that listeners need not wait for the file.
    if (sendEvent) Guarded([] { EventSystem::S()->Send(EngineEventID::OnShareCaptureEnd); });

    std::string path;
    const bool isSaved = isRead && Guarded([&] {
                             path = GetTextureSavePath(prefixName);
                             Platform::ReplaceFile(path, pixels.EncodeJpeg());
                         });
    // The path is already filled in when the write fails.
    if (!isSaved) path.clear();
    callBack(isSaved, path);
}

Routine CaptureAsUITransform(std::string prefixName, Ref<Node> leftBottom, Ref<Node> topRight, FileListener callBack,
                             bool sendEvent) {
    // Without both nodes it stays empty, which fails like any empty rectangle.
    Rect area;
    if (leftBottom && topRight) {
        const Camera& camera = UIMgr::S()->uiRoot()->uiCamera();
        area = Rect::FromCorners(camera.WorldToScreenPoint(leftBottom->position()).xy(),
                                 camera.WorldToScreenPoint(topRight->position()).xy());
    }
    // Sent before the wait for the end of the frame, so that what listeners hide at once is gone
    // from the picture.
    if (sendEvent) EventSystem::S()->Send(EngineEventID::OnShareCaptureBegin);
    Routine capture = CaptureScreenTexture(prefixName, area.x, area.y, Truncated(area.width), Truncated(area.height),
                                           callBack, sendEvent);
    co_await std::move(capture);
}

std::string GetTextureSavePath(const Camera& camera) {
    // The frame count sets apart the captures that one camera makes in different frames.
    return PathOf(fmt::format("{0}{1}{2}", camera.node().name(), Time::frameCount(), Platform::kAppIdentifier));
}

std::string GetTextureSavePath(std::string_view prefixName) {
    return PathOf(fmt::format("{0}{1}", prefixName, Platform::kAppIdentifier));
}

}  // namespace Dorvi::CaptureHelper
