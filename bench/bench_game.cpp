/*
 * Builds the game that the benchmarks measure and the list of popups that they open.
 * StartBenchmarks comes first: it reads the pile's size from the command line and sets up the
 * benchmark library with the other arguments. A BenchGame made with that size writes the pile as a
 * JSON save, launches the game on it in a temporary folder and plays on until GamingPanel. From
 * then on RunFrame moves the manual clock and the game together, and Settle and the benchmarks are
 * built on it. RegisterPopupBenchmarks needs the finished game, since it hands a reference to it
 * to each benchmark.
 */
#include "bench/bench_game.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>
#include <fmt/core.h>

#include "engine/physics/body.h"
#include "engine/physics/physics.h"
#include "engine/render/screen.h"
#include "game/boot_and_arena/arena/ball_base.h"
#include "game/boot_and_arena/arena/ball_mgr.h"
#include "game/boot_and_arena/launch/launch.h"
#include "game/boot_and_arena/save/player_info_mgr.h"
#include "game/economy/cash_out/cash_type.h"
#include "game/economy/rewards/reward_type.h"
#include "platform/console.h"
#include "platform/option_parser.h"
#include "platform/text/numbers.h"
#include "playtest/commands.h"

namespace Bench {
namespace {

using Platform::Json;

constexpr Engine::PixelSize kScreen{720, 1280};
// The pile starts as a grid over the floor, ten balls to a row, and falls into place while it settles.
constexpr int kColumns = 10;
// Ten columns run from -2.07 to -2.07 + 9 * 0.46 = 2.07, so the grid is centred on x = 0.
constexpr float kSpacing = 0.46f, kLeft = -2.07f, kBottom = -3.2f;

// Balls fill a row from the left before the next row starts above it. Ball 12 is in row 1, column
// 2, at about x = -2.07 + 0.92 = -1.15 and y = -3.2 + 0.46 = -2.74. A count of 0 gives an empty
// list, which is still valid JSON.
std::string PileSave(int ballCount) {
    std::string balls;
    for (int i = 0; i < ballCount; ++i) {
        const int row = i / kColumns, column = i % kColumns;
        const float x = kLeft + kSpacing * static_cast<float>(column);
        const float y = kBottom + kSpacing * static_cast<float>(row);
        balls += fmt::format(R"({}{{"level": 1, "posVec": "{},{},0"}})", i ? "," : "", x, y);
    }
    return fmt::format(R"({{"lstBall": [{}]}})", balls);
}

}  // namespace

std::vector<Popup> Popups() {
    using namespace Tallowin::Game;
    const std::string service = CashTypeName(LanguageCashType());
    return {
        {"SettingPanel", UIID::SettingPanel},
        {"RatePanel", UIID::RatePanel},
        {"TaskPanel", UIID::TaskPanel},
        {"TreasureBoxPanel", UIID::TreasureBoxPanel},
        {"FailPanel", UIID::FailPanel, {Action()}},
        {"PopPaypalRewardPanel", UIID::PopPaypalRewardPanel, {PpRewardType::Merge, "123.45", "11"}},
        {"PopRewardPanel", UIID::PopRewardPanel, {RewardType::Cash, "123.45"}},
        {"PopAdGetRewardPanel", UIID::PopAdGetRewardPanel, {RewardType::Cash, "123.45"}},
        {"CardsPanel", UIID::CardsPanel},
        {"TurntablePanel", UIID::TurntablePanel},
        {"PhonePanel", UIID::PhonePanel},
        {"PhoneRewardTipPanel", UIID::PhoneRewardTipPanel},
        {"DailyCheckInPanel", UIID::DailyCheckInPanel},
        {"HourPartyPanel", UIID::HourPartyPanel},
        {"SkinSelectPanel", UIID::SkinSelectPanel},
        {"MobDiamondWithdrawPanel", UIID::MobDiamondWithdrawPanel},
        {"DiamondWithdrawPanel", UIID::DiamondWithdrawPanel},
        {"CashWithDrawPanel", UIID::CashWithDrawPanel},
        {"PaypalPanel", UIID::PaypalPanel},
        {"TaskWithDrawPanel", UIID::TaskWithDrawPanel},
        {"LastStepPanel", UIID::LastStepPanel, {"2000", service, false}},
        {"RealNamePanel", UIID::RealNamePanel, {"2000", service}},
        {"GetOrderPanel", UIID::GetOrderPanel, {"2000", service}},
        {"TaskDrawTipPanel", UIID::TaskDrawTipPanel},
        {"TaskDrawTurntablePanel", UIID::TaskDrawTurntablePanel},
        {"PopTaskDrawPanel", UIID::PopTaskDrawPanel},
        {"TaskDrawOrderPanel", UIID::TaskDrawOrderPanel},
    };
}

// `measure` has to call SetIterationTime in each iteration, because manual timing takes its
// figures from there alone.
void RegisterPopupBenchmarks(std::string_view prefix, void (*measure)(benchmark::State&, BenchGame&, const Popup&),
                             BenchGame& game) {
    for (const Popup& popup : Popups()) {
        // The popup is copied into the benchmark, so the list may go away after the loop. The game
        // is passed by reference and must outlive the run.
        benchmark::RegisterBenchmark((std::string(prefix) + "/" + popup.name).c_str(), measure, std::ref(game), popup)
            ->Unit(benchmark::kMillisecond)
            ->UseManualTime()
            ->Iterations(kPopupOpenings);
    }
}

// A pile of 0 is a valid answer, so callers test for a negative number, not for zero.
int StartBenchmarks(int argc, char** argv) {
    int pile = -1;
    std::vector<std::string> rest;
    try {
        Platform::OptionParser parser;
        parser.AddOption("--pile", "BALLS", [&](const std::string& value) {
            // Text that is no number becomes -1 and so fails the same check as a negative count.
            pile = Platform::ParseInt(value).value_or(-1);
            if (pile < 0) throw Platform::UsageError("--pile takes a count of balls, not \"" + value + '"');
        });
        rest = parser.ParseKnown(argc, argv);
    } catch (const Platform::UsageError& error) {
        std::cerr << argv[0] << ": " << error.what() << '\n';
        return -1;
    }
    // What is left goes to the benchmark library, behind the program's name.
    std::vector<char*> arguments{argv[0]};
    // These pointers lead into the strings of `rest`, which must stay unchanged while `arguments`
    // is in use.
    for (std::string& argument : rest) arguments.push_back(argument.data());
    int count = static_cast<int>(arguments.size());
    // Initialize takes out the options that it knows and lowers `count`, so whatever remains
    // behind the program's name is unknown.
    benchmark::Initialize(&count, arguments.data());
    if (pile < 0 || benchmark::ReportUnrecognizedArguments(count, arguments.data())) {
        std::cerr << "usage: " << argv[0] << " --pile BALLS [benchmark options]\n";
        return -1;
    }
    return pile;
}

BenchGame::Folder::Folder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tallowin-bench-XXXXXX").string();
    // mkdtemp writes the folder's final name over the X's, so the pattern must be a writable
    // string and is the path afterwards.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a folder for the benchmark's data");
    path = pattern;
}

BenchGame::Folder::~Folder() {
    // With an error code remove_all reports a failure there instead of throwing, which a
    // destructor must not do.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

BenchGame::BenchGame(int ballCount, bool withWindow) : m_DataFolder(m_Root.path / "data") {
    Platform::Console::SetEchoLevel(Platform::LogKind::Warning);
    Tallowin::Game::PlayerInfoMgr::SetOverlay(Json::Parse(PileSave(ballCount)));
    // An organic player, whom no reward popup interrupts.
    Tallowin::Game::Launch({.dataFolder = m_Root.path / "data",
                            .isEnglish = true,
                            .settings = Json::Parse(R"({"LocalServices": {"install": "organic"}})"),
                            .size = kScreen});
    if (withWindow) {
        m_Window.emplace("Tallowin", kScreen);
    } else {
        Engine::Screen::SetWindowSize(kScreen.width, kScreen.height);
    }
    Do("until GamingPanel");

    auto& arena = *Tallowin::Game::BallMgr::S();
    // The benchmarks carry the requested count in their names, so a pile of another size would put
    // figures under the wrong label.
    if (arena.ballsInScene().size() != static_cast<size_t>(ballCount)) {
        throw std::runtime_error(fmt::format("the pile has {} balls, not {}", arena.ballsInScene().size(), ballCount));
    }
    // An empty pile has no front ball through which to reach the physics world.
    if (ballCount > 0) {
        arena.GamePause(false);
        // Sleeping bodies would drop out of the solver as the pile comes to rest, and later frames
        // would cost less than earlier ones.
        Engine::Physics::FindBody(arena.ballsInScene().front()->node())->native().GetWorld()->SetAllowSleeping(false);
    }
}

void BenchGame::Settle(const std::function<void()>& alongside) {
    // Three seconds at 60 frames a second make 180 frames. Rounding keeps a quotient just under
    // 180 from losing one.
    for (long frame = std::lround(kSettleSeconds / Playtest::Player::kFrameSeconds); frame > 0; --frame) {
        RunFrame();
        alongside();
    }
}

void BenchGame::RunFrame() {
    // The clock moves first, so that the frame already sees its new time.
    m_Clock.Advance(Playtest::Player::kFrameSeconds);
    m_Runtime.Frame();
    // The hook's callable runs inside the frame, so whoever times RunFrame times it too.
    Engine::Runtime::onAwaitBackgroundWork()();
}

Json BenchGame::Do(std::string_view command) {
    Json answer = Playtest::Execute(m_Player, command);
    if (!answer["ok"].AsBool()) throw std::runtime_error(std::string(command) + ": " + answer["error"].AsString());
    return answer;
}

}  // namespace Bench
