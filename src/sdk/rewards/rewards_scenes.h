#pragma once

#include <string>

#include "engine/base/event.h"
#include "sdk/service.h"

namespace Sdk {

enum class ScenePosition {
    TopLeft,
    TopCenter,
    TopRight,
    CenterLeft,
    Center,
    CenterRight,
    BottomLeft,
    BottomCenter,
    BottomRight
};

struct SceneError {
    std::string ToString() const { return std::to_string(code) + ": " + message; }

    int code = 0;
    std::string message;
};

/// A piece of the rewards service's own content inside the application.
class SceneWidget : public Engine::Object {
public:
    virtual void Load() = 0;
    virtual bool IsReady() const = 0;

    /// Each passes the widget that raised it. Only a native card tells how it was rendered.
    Engine::Event<SceneWidget&> onLoaded, onShown, onClicked, onClosed, onRenderSuccess;
    Engine::Event<SceneWidget&, const SceneError&> onFailedToLoad, onFailedToRender;
};

/// An icon that floats over the screen. Lengths are density-independent pixels.
class FloatScene : public SceneWidget {
public:
    virtual void SetSize(int width, int height) = 0;
    virtual void SetPositionRelative(ScenePosition position, int x, int y) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

class DialogScene : public SceneWidget {
public:
    virtual void Show() = 0;
};

/// A card that the application draws itself.
class NativeScene : public SceneWidget {
public:
    /// What the card says; empty until it has loaded.
    virtual std::string nativeInfo() const = 0;
    virtual void ReportShown() = 0;
    virtual void HandleClick() = 0;

    Engine::Event<SceneWidget&> onUpdate;
};

/// Makes the widget for one of the service's scene ids.
class RewardsScenes : public Service<RewardsScenes> {
public:
    static std::unique_ptr<RewardsScenes> MakeDefault();

    virtual std::unique_ptr<FloatScene> MakeFloatScene(std::string sceneId) = 0;
    virtual std::unique_ptr<DialogScene> MakeDialogScene(std::string sceneId) = 0;
    virtual std::unique_ptr<NativeScene> MakeNativeScene(std::string sceneId) = 0;
};

}  // namespace Sdk
