/*
 * Wraps the rewards service's widgets in handlers that log each widget event and raise it again as
 * the handler's own. The base constructor subscribes to the widget before a derived constructor
 * can call `Load`. The loaded event sets the flag that `Show` and `Hide` check, then runs the
 * `OnWidgetLoaded` hook, then tells the listeners.
 */
#include "services/rewards/scenes/scene_handlers.h"

#include <cmath>

#include "core/base/log.h"
#include "core/scene/transform_extensions.h"

namespace Dorvi {

using Sdk::RewardsScenes;
using Sdk::SceneWidget;

// `to` is captured by reference, so it must live as long as the widget: the callers pass members
// of this handler, which owns the widget. `event` is a view and needs text that outlives the call,
// such as the literals below.
template <class... Errors>
void IOXSceneHandler::Forward(Event<SceneWidget&, Errors...>& from, Event<SceneWidget&, Errors...>& to,
                              std::string_view event) {
    from.Add(this, [this, &to, event](SceneWidget& sender, Errors... errors) {
        // Without error arguments the pack is empty and the detail falls back to its empty
        // default.
        LogEvent(event, errors.ToString()...);
        to(sender, errors...);
    });
}

IOXSceneHandler::IOXSceneHandler(OXSceneType type, std::string key, std::unique_ptr<SceneWidget> widget)
    : m_Type(type), m_SceneName(std::move(key)), m_Widget(std::move(widget)) {
    m_Widget->onLoaded.Add(this, [this](SceneWidget& sender) {
        m_IsLoaded = true;
        OnWidgetLoaded();
        OnLoaded(sender);
    });
    Forward(m_Widget->onShown, OnShown, "Shown_");
    Forward(m_Widget->onClicked, OnClicked, "Clicked_");
    Forward(m_Widget->onClosed, OnClosed, "Closed_");
    Forward(m_Widget->onFailedToLoad, OnFailedToLoad,
            type == OXSceneType::FloatScene ? "FailedToLoad_id_" : "FailedToLoad_");
    Forward(m_Widget->onRenderSuccess, OnRenderSuccess, "OnRenderSuccess_");
    Forward(m_Widget->onFailedToRender, OnFailedToRender, "OnFailedToRender_");
}

// The flag is set only by the loaded event, so a load that failed can be tried again.
void IOXSceneHandler::Load() {
    if (!m_IsLoaded) m_Widget->Load();
}

void IOXSceneHandler::LogEvent(std::string_view event, std::string_view detail) const {
    Log::i("ox_{0}_{1}{2}{3}", m_Type, event, m_SceneName, detail);
}

FloatSceneHandler::FloatSceneHandler(std::string key, std::string id, int width, int height)
    : IOXSceneHandler(OXSceneType::FloatScene, std::move(key), RewardsScenes::S()->MakeFloatScene(std::move(id))) {
    // The size is set here, ahead of the first load, which waits for a caller.
    GetFloatScene().SetSize(width, height);
}

void FloatSceneHandler::Show() {
    if (isLoaded()) GetFloatScene().Show();
}

void FloatSceneHandler::Hide() {
    if (isLoaded()) GetFloatScene().Hide();
}

// Works before loading too. Fractions round up: 10.2 becomes 11, and -10.2 becomes -10.
void FloatSceneHandler::SetPositionRelative(Sdk::ScenePosition rel, float px_x, float px_y) {
    const auto toDp = [](float pixels) { return static_cast<int>(std::ceil(CustomExtensions::Pixel2DP(pixels))); };
    GetFloatScene().SetPositionRelative(rel, toDp(px_x), toDp(px_y));
}

DialogSceneHandler::DialogSceneHandler(std::string key, std::string id)
    : IOXSceneHandler(OXSceneType::DialogScene, std::move(key), RewardsScenes::S()->MakeDialogScene(std::move(id))) {
    Load();
}

void DialogSceneHandler::Show() {
    if (isLoaded()) GetDialogScene().Show();
}

NativeSceneHandler::NativeSceneHandler(std::string key, std::string id)
    : IOXSceneHandler(OXSceneType::NativeScene, std::move(key), RewardsScenes::S()->MakeNativeScene(std::move(id))) {
    GetNativeScene().onUpdate.Add(this, [this](SceneWidget& sender) {
        LogEvent("Update, NativeInfo:", " " + GetNativeScene().nativeInfo());
        OnUpdate(sender);
    });
    // Called here and not in the base constructor, where the virtual `OnWidgetLoaded` would still
    // resolve to the base version. `onUpdate` is already subscribed by now.
    Load();
}

void NativeSceneHandler::Show() {
    if (isLoaded()) GetNativeScene().HandleClick();
}

void NativeSceneHandler::OnWidgetLoaded() {
    LogEvent("Loaded_", ", NativeInfo: " + GetNativeScene().nativeInfo());
    GetNativeScene().ReportShown();
}

}  // namespace Dorvi
