/*
 * Drives the subsystems through one run: the constructor registers asset kinds and components,
 * `Frame` advances everything in a fixed order, and the destructor notifies, tears down and saves.
 * The methods that change a state swap their flag before they notify, so repeating a state does
 * nothing.
 */
#include "engine/runtime.h"

#include "engine/animation/animation.h"
#include "engine/assets/asset_name.h"
#include "engine/assets/data_asset.h"
#include "engine/audio/audio.h"
#include "engine/input/gestures.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/rendering.h"
#include "engine/scene/routine_runner.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "engine/scene/time.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/pointer_router.h"
#include "engine/ui/toolkit.h"
#include "platform/net/http_client.h"
#include "platform/preferences.h"

namespace Engine {

Runtime::Runtime() {
    // The flag is static and outlives a runtime, so a request left by an earlier one would still
    // stand here.
    s_IsQuitRequested = false;
    Time::Start();
    for (const std::string_view suffix : {std::string_view(".template.json"), kSceneSuffix}) {
        Assets::RegisterKind(suffix,
                             [](const AssetFile& file) -> std::shared_ptr<Asset> { return Template::Parse(file); });
    }
    Assets::RegisterKind(".data.json", &DataAsset::Decode);
    Rendering::Register();
    Animation::Register();
    Physics::Register();
    Audio::Register();
    RegisterUIToolkit();
    onAwaitBackgroundWork().Add(+[] { Platform::HttpClient::S().WaitForTransfers(); });
}

Runtime::~Runtime() {
    // Quitting comes first so that components hear of it while they still exist. The subsystems
    // close only after the scene's destroy hooks have run.
    Quit();
    Scene::DestroyAll();
    Animation::Shutdown();
    Physics::Shutdown();
    Audio::CloseDevice();
    Assets::Clear();
    // Destroy hooks may have written to the preferences too.
    Platform::Preferences::Save();
}

void Runtime::Frame() {
    Time::BeginFrame();
    Scene::StartNewComponents();

    // Input, web requests and physics.
    Input::BeginFrame();
    Gestures::Dispatch();
    PointerRouter::Dispatch();
    Platform::HttpClient::S().Poll();
    Physics::Update();

    Scene::Update();
    RoutineRunner::StepFrame();
    Animation::StepTweens();
    Scene::LateUpdate();

    // Arranging after the updates, routines and tweens lets layouts take in this frame's changes
    // before the end-of-frame routines run.
    LayoutController::ArrangeAll();

    RoutineRunner::StepEndOfFrame();
    Scene::FreeDestroyed();
}

void Runtime::SetPaused(bool paused) {
    if (std::exchange(m_IsPaused, paused) == paused) return;
    Audio::SetPaused(paused);
    Scene::NotifyPause(paused);
    if (paused) Platform::Preferences::Save();
}

void Runtime::SetFocused(bool focused) {
    if (std::exchange(m_IsFocused, focused) != focused) Scene::NotifyFocus(focused);
}

void Runtime::Quit() {
    // Set before the hooks run, so a nested call returns at once, and the destructor's call does
    // nothing after an explicit one.
    if (std::exchange(m_HasQuit, true)) return;
    Scene::NotifyQuit();
    Platform::Preferences::Save();
}

Event<>& Runtime::onAwaitBackgroundWork() {
    static Event<> event;
    return event;
}

}  // namespace Engine
