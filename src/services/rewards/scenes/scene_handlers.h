#pragma once

#include <string>
#include <string_view>

#include "core/engine_names.h"
#include "sdk/rewards/rewards_scenes.h"

namespace Dorvi {

enum class OXSceneType { FloatScene, DialogScene, NativeScene };

/// Owns one widget of the rewards service, logs its events and passes them on. Until the widget has loaded, `Show`
/// and `Hide` do nothing.
class IOXSceneHandler : public Object {
public:
    const std::string& sceneName() const { return m_SceneName; }
    bool isReady() const { return m_Widget->IsReady(); }

    /// Does nothing once the widget has loaded.
    void Load();
    virtual void Show() = 0;
    virtual void Hide() {}

    Event<Sdk::SceneWidget&> OnLoaded, OnShown, OnClicked, OnClosed, OnRenderSuccess;
    Event<Sdk::SceneWidget&, const Sdk::SceneError&> OnFailedToLoad, OnFailedToRender;

protected:
    IOXSceneHandler(OXSceneType type, std::string key, std::unique_ptr<Sdk::SceneWidget> widget);

    bool isLoaded() const { return m_IsLoaded; }
    Sdk::SceneWidget& widget() const { return *m_Widget; }
    /// Logs "ox_KIND_" with the event, the scene's name and the detail.
    void LogEvent(std::string_view event, std::string_view detail = {}) const;

private:
    /// Before the listeners hear of it.
    virtual void OnWidgetLoaded() { LogEvent("Loaded_"); }

    template <class... Errors>
    void Forward(Event<Sdk::SceneWidget&, Errors...>& from, Event<Sdk::SceneWidget&, Errors...>& to,
                 std::string_view event);

    OXSceneType m_Type;
    std::string m_SceneName;
    std::unique_ptr<Sdk::SceneWidget> m_Widget;
    bool m_IsLoaded = false;
};

/// The floating icon. It loads only when told to.
class FloatSceneHandler final : public IOXSceneHandler {
public:
    FloatSceneHandler(std::string key, std::string id, int width, int height);

    Sdk::FloatScene& GetFloatScene() const { return static_cast<Sdk::FloatScene&>(widget()); }
    void Show() override;
    void Hide() override;
    /// The offsets are pixels.
    void SetPositionRelative(Sdk::ScenePosition rel, float px_x, float px_y);
};

/// The dialog. It starts loading when it is made.
class DialogSceneHandler final : public IOXSceneHandler {
public:
    DialogSceneHandler(std::string key, std::string id);

    Sdk::DialogScene& GetDialogScene() const { return static_cast<Sdk::DialogScene&>(widget()); }
    void Show() override;
};

/// The native card. It starts loading when it is made, and counts as shown once it has loaded.
class NativeSceneHandler final : public IOXSceneHandler {
public:
    NativeSceneHandler(std::string key, std::string id);

    Sdk::NativeScene& GetNativeScene() const { return static_cast<Sdk::NativeScene&>(widget()); }
    /// Clicks the card, which opens what it stands for.
    void Show() override;

    Event<Sdk::SceneWidget&> OnUpdate;

private:
    void OnWidgetLoaded() override;
};

}  // namespace Dorvi
