#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/input/key.h"
#include "engine/render/atlas/bitmap.h"
#include "engine/runtime.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "support/platform/platform_test.h"

namespace Testing {

/// A running engine without a window, stepped at 60 frames a second on the manual clock.
class EngineTest : public PlatformTest {
protected:
    static constexpr double kFrameSeconds = 1.0 / 60;

    void RunFrames(int count = 1);
    void RunSeconds(double seconds);
    /// Runs frames until `isDone` says so; false when `seconds` pass first.
    bool RunUntil(const Engine::Callback<bool()>& isDone, double seconds = 10);

    /// Real touches, which land on whatever is on top. Each runs the frames that it takes.
    void Tap(Engine::Vec2 screenPoint);
    void Tap(const Engine::Node& node);
    /// Moves evenly for `seconds` and rests for `restSeconds` before it lets go; with no rest it is a flick.
    void Drag(Engine::Vec2 from, Engine::Vec2 to, double seconds = 0.2, double restSeconds = 1);
    void Type(std::string text);
    void PressKey(Engine::Key key);
    /// Runs frames until everything posted to `Input` has been seen.
    void RunInput();

    /// Decodes a file given as text, such as "Box.template.json" or "Resources/UI/Box.template.json", and makes it
    /// findable by name.
    std::shared_ptr<Engine::Asset> AddAsset(std::string_view fileName, std::string_view text);
    /// Puts a copy of a template given as text into the scene.
    Engine::Node& Build(std::string_view json, Engine::Node* parent = nullptr);

    /// Where the node's rectangle lies on screen, for a node that is neither turned nor mirrored.
    static Engine::Rect ScreenRect(const Engine::Node& node);

    /// Draws the scene into a PNG file. Drawing starts video, which takes a moment: leave it out of logic tests.
    void Shot(const std::filesystem::path& file);
    /// Draws the scene and reads the pixel at a screen point.
    Engine::Pixel PixelAt(Engine::Vec2 point);

    Engine::Runtime m_Runtime;
};

}  // namespace Testing
