/*
 * Steps the engine by hand and feeds it input. Every wait comes down to `RunFrames`, which moves
 * the manual clock on by one frame and then runs that frame, so game time follows the frame count.
 * The input helpers post to `Input` and call `RunInput`, which returns once nothing is pending;
 * the capture helpers draw the scene as it then stands.
 */
#include "support/engine/engine_test.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/asset_name.h"
#include "engine/input/input.h"
#include "engine/render/rendering.h"
#include "engine/render/screen.h"
#include "engine/ui/screen_space.h"
#include "platform/files/file.h"

namespace Testing {

using namespace Engine;

void EngineTest::RunFrames(int count) {
    for (int i = 0; i < count; ++i) {
        m_Clock.Advance(kFrameSeconds);
        m_Runtime.Frame();
        Runtime::onAwaitBackgroundWork()();
    }
}

void EngineTest::RunSeconds(double seconds) {
    // Rounds to the nearest frame, so that 0.2 seconds are 12 frames even if the division comes
    // out just below 12.
    RunFrames(static_cast<int>(std::lround(seconds / kFrameSeconds)));
}

bool EngineTest::RunUntil(const Callback<bool()>& isDone, double seconds) {
    // The condition is asked before each frame, so one that already holds runs none, and once more
    // after the last frame, whose effect would otherwise be missed.
    for (long left = std::lround(seconds / kFrameSeconds); left > 0 && !isDone(); --left) RunFrames();
    return isDone();
}

void EngineTest::Tap(Vec2 screenPoint) {
    Input::PostTap(screenPoint);
    RunInput();
}

void EngineTest::Tap(const Node& node) {
    Tap(ScreenCenter(node));
}

void EngineTest::Drag(Vec2 from, Vec2 to, double seconds, double restSeconds) {
    Input::PostPointerDown(from);
    RunInput();
    // At least one step keeps the division below from zero and gets the pointer to `to`, even in a
    // drag of 0 seconds. With 0.2 seconds there are 12 steps, and step 3 stands a quarter of the
    // way.
    const long steps = std::max(1L, std::lround(seconds / kFrameSeconds));
    for (long step = 1; step <= steps; ++step) {
        Input::PostPointerMove(Lerp(from, to, static_cast<float>(step) / steps));
        RunInput();
    }
    RunSeconds(restSeconds);
    Input::PostPointerUp(to);
    RunInput();
}

void EngineTest::Type(std::string text) {
    Input::PostText(std::move(text));
    RunInput();
}

void EngineTest::PressKey(Key key) {
    Input::PostKeyPress(key);
    RunInput();
}

void EngineTest::RunInput() {
    while (Input::hasPending()) RunFrames();
}

std::shared_ptr<Asset> EngineTest::AddAsset(std::string_view fileName, std::string_view text) {
    std::shared_ptr<Asset> asset = Assets::Decode({AssetNameOf(fileName), fileName, text});
    asset->SetName(std::string(WithoutAssetSuffix(fileName)));
    Assets::Add(asset);
    return asset;
}

Node& EngineTest::Build(std::string_view json, Node* parent) {
    return Template::Parse({"Fixture", "Fixture.template.json", json})->Instantiate(parent);
}

void EngineTest::Shot(const std::filesystem::path& file) {
    Platform::ReplaceFile(std::filesystem::absolute(file), Rendering::Capture().EncodePng());
}

Rect EngineTest::ScreenRect(const Node& node) {
    const Rect local = node.rect();
    return Rect::FromCorners(LocalToScreen(node, local.min()), LocalToScreen(node, local.max()));
}

Pixel EngineTest::PixelAt(Vec2 point) {
    const Bitmap shot = Rendering::Capture();
    const Vec2 pixel = point * (shot.width() / Screen::width());
    // Bitmap rows count from the top and screen points from the bottom: in a shot 1280 pixels
    // high, y 0 reads row 1279.
    return shot.At(static_cast<int>(pixel.x), shot.height() - 1 - static_cast<int>(pixel.y));
}

}  // namespace Testing
