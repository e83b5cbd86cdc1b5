/*
 * Sets the frame rate, the default easing and the outside services, and then hands over to
 * `GameMgr`.
 */
#include "game/boot_and_arena/boot/application_mgr.h"

#include "engine/animation/tweens.h"
#include "engine/window/window.h"
#include "game/boot_and_arena/boot/game_mgr.h"
#include "services/startup/sdk_mgr.h"

namespace Tallowin::Game {
namespace {

constexpr int kFrameRate = 60;

}  // namespace

void ApplicationMgr::InitThirdLibConfig() {
    Window::SetTargetFrameRate(kFrameRate);
    Tweens::SetDefaultEase(Ease::Linear);
    SDKMgr::S()->Init();
}

void ApplicationMgr::InitAppEnvironment() {
    Window::SetKeepsScreenAwake(true);
}

void ApplicationMgr::StartGame() {
    // `InitGameMgr` itself only logs; what matters is `S()`, which creates the manager whose actor
    // callbacks run the start-up.
    GameMgr::S()->InitGameMgr();
}

void AppLoader::OnCreate() {
    ApplicationMgr::S();
    Log::i("Init[{0}]", "ApplicationMgr");
}

}  // namespace Tallowin::Game
