#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/value.h"
#include "engine/runtime.h"
#include "engine/window/window.h"
#include "game/uiid.h"
#include "platform/files/data_folder.h"
#include "platform/json.h"
#include "platform/time/clock.h"
#include "playtest/player.h"

namespace benchmark {
class State;
}

namespace Bench {

/// Takes `--pile BALLS` out of the arguments and hands the rest to the benchmark library. Gives -1, after a usage
/// line, when the pile is missing or an argument is not understood.
int StartBenchmarks(int argc, char** argv);

struct Popup {
    const char* name;
    Tallowin::Game::UIID id;
    Engine::Args args = {};
};

/// Every panel that opens over play, with arguments such as their openers give.
std::vector<Popup> Popups();

class BenchGame;

/// How often a popup benchmark opens its popup.
inline constexpr int kPopupOpenings = 5;

/// Registers `measure` as "PREFIX/NAME" for each popup, timed by hand over kPopupOpenings openings.
void RegisterPopupBenchmarks(std::string_view prefix, void (*measure)(benchmark::State&, BenchGame&, const Popup&),
                             BenchGame& game);

/// Frames after the opening one in which a popup springs open, and one that closes goes away.
inline constexpr int kSpringFrames = 30;

/// Seconds of frames that a new game gets to settle before it is measured.
inline constexpr double kSettleSeconds = 3;

/// The whole game in the benchmark's process, on a manual clock at 60 frames a second and a fresh data folder that
/// it removes again. Play has started when the constructor returns, and the pile stands as a grid until `Settle`.
/// The managers are singletons, so a process has one at most.
///
/// A pile of `ballCount` balls of the first level lies in the arena, kept awake, and merges are stopped so that it
/// stays as large as it is. With `withWindow` the real window opens, as the game's own loop opens it.
class BenchGame {
public:
    explicit BenchGame(int ballCount, bool withWindow = false);
    BenchGame(const BenchGame&) = delete;
    BenchGame& operator=(const BenchGame&) = delete;

    /// Lets the pile fall into place for `kSettleSeconds`, calling `alongside` after every frame.
    void Settle(const std::function<void()>& alongside = [] {});
    /// One frame of logic, as playtest runs it.
    void RunFrame();
    /// A playtest command; one that fails throws.
    Platform::Json Do(std::string_view command);

    Playtest::Player& player() { return m_Player; }

private:
    /// Removes itself after everything else has gone, the saves at quit included.
    struct Folder {
        Folder();
        ~Folder();
        std::filesystem::path path;
    };

    Folder m_Root;
    Platform::ManualClock m_Clock;
    Platform::DataFolder m_DataFolder;
    Engine::Runtime m_Runtime;
    std::optional<Engine::Window> m_Window;
    Playtest::Player m_Player{m_Runtime, m_Clock};
};

}  // namespace Bench
