// The frame without drawing: the game's logic beside a bare step of the same pile, an idle frame's allocations,
// and the opening of every popup. The managers are singletons, so one process serves one pile:
//
//     logic_bench --pile 100 [benchmark options]
//
// A pile of 0 measures the idle frame and the popups; any other, the logic frame and its floor.

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include "bench/allocation_counter.h"
#include "bench/bench_game.h"
#include "engine/physics/body.h"
#include "engine/physics/physics.h"
#include "game/boot_and_arena/arena/ball_base.h"
#include "game/boot_and_arena/arena/ball_mgr.h"
#include "ui/panels/ui_mgr.h"

namespace Bench {
namespace {

using namespace Tallowin::Game;

/// A copy of the game's world, bodies, shapes and motion, without the game around it: the floor of a logic frame.
///
/// It is made in the first frame of play, once the game has put the ball in the hand, and it falls beside the
/// game's pile step for step, so that the two have the same past. A copy of a settled pile would start with every
/// box of its broad phase drawn tight around its body, where the game's boxes are still stretched by the fall; at
/// 100 balls it held 352 candidate pairs to the game's 492, each one a test in every step, and so made a floor that
/// grew more slowly than the game's own world.
class BareWorld {
public:
    explicit BareWorld(b2World& game) {
        m_World.SetAllowSleeping(game.GetAllowSleeping());
        for (b2Body* body = game.GetBodyList(); body; body = body->GetNext()) Copy(*body);
    }

    int contactCount() const { return m_World.GetContactCount(); }

    void Step() {
        m_World.Step(Engine::Physics::kStep, Engine::Physics::kVelocityIterations,
                     Engine::Physics::kPositionIterations);
    }

private:
    void Copy(const b2Body& body) {
        b2BodyDef definition;
        definition.type = body.GetType();
        definition.position = body.GetPosition();
        definition.angle = body.GetAngle();
        definition.linearVelocity = body.GetLinearVelocity();
        definition.angularVelocity = body.GetAngularVelocity();
        definition.linearDamping = body.GetLinearDamping();
        definition.angularDamping = body.GetAngularDamping();
        definition.gravityScale = body.GetGravityScale();
        definition.awake = body.IsAwake();
        definition.allowSleep = body.IsSleepingAllowed();
        definition.fixedRotation = body.IsFixedRotation();
        definition.bullet = body.IsBullet();
        definition.enabled = body.IsEnabled();
        b2Body& copy = *m_World.CreateBody(&definition);
        for (const b2Fixture* fixture = body.GetFixtureList(); fixture; fixture = fixture->GetNext()) {
            b2FixtureDef shape;
            shape.shape = fixture->GetShape();
            shape.density = fixture->GetDensity();
            shape.friction = fixture->GetFriction();
            shape.restitution = fixture->GetRestitution();
            shape.isSensor = fixture->IsSensor();
            shape.filter = fixture->GetFilterData();
            copy.CreateFixture(&shape);
        }
        b2MassData mass;
        body.GetMassData(&mass);
        if (body.GetType() == b2_dynamicBody) copy.SetMassData(&mass);
    }

    b2World m_World{{0, -Engine::Physics::kGravity}};
};

template <class Work>
double SecondsOf(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// Counts the heap allocations of all its frames, and the frames that made any.
void IdleFrame(benchmark::State& state, BenchGame& game) {
    uint64_t allocations = 0, allocatingFrames = 0;
    for (auto _ : state) {
        const uint64_t before = allocationCount();
        game.RunFrame();
        const uint64_t made = allocationCount() - before;
        allocations += made;
        allocatingFrames += made > 0;
    }
    state.counters["allocs"] = static_cast<double>(allocations);
    state.counters["allocating_frames"] = static_cast<double>(allocatingFrames);
}

/// A frame of the game and a step of the bare copy by turns, so that both meet the same machine: on a busy one the
/// two run minutes apart may differ by half. The time is the frame's; `bare_us` is the step's, `frame_us` the
/// frame's again. `contacts` and `bare_contacts` count the candidate pairs of the two worlds' broad phases, which
/// stay alike.
void FrameBesideStep(benchmark::State& state, BenchGame& game, const b2World& gameWorld, BareWorld& world) {
    double frames = 0, steps = 0;
    for (auto _ : state) {
        const double frame = SecondsOf([&] { game.RunFrame(); });
        steps += SecondsOf([&] { world.Step(); });
        frames += frame;
        state.SetIterationTime(frame);
    }
    const auto perIteration = [&](double seconds) { return seconds * 1e6 / static_cast<double>(state.iterations()); };
    state.counters["frame_us"] = perIteration(frames);
    state.counters["bare_us"] = perIteration(steps);
    state.counters["balls"] = static_cast<double>(BallMgr::S()->ballsInScene().size());
    state.counters["contacts"] = gameWorld.GetContactCount();
    state.counters["bare_contacts"] = world.contactCount();
}

/// The time is that of the call that opens it and the frame in which it is built. The first opening may load what
/// the panel shows, so it is reported apart as `first_ms`; `worst_ms` is the longest frame of any opening, those
/// of the springing included.
void OpenPopup(benchmark::State& state, BenchGame& game, const Popup& popup) {
    std::optional<double> first;
    double worst = 0;
    for (auto _ : state) {
        const double opening = SecondsOf([&] {
            UIMgr::S()->OpenPanel(popup.id, popup.args);
            game.RunFrame();
        });
        state.SetIterationTime(opening);
        if (!first) first = opening;
        worst = std::max(worst, opening);
        if (!UIMgr::S()->FindPanel(popup.id)) state.SkipWithError("the panel did not open");
        for (int frame = 0; frame < kSpringFrames; ++frame)
            worst = std::max(worst, SecondsOf([&] { game.RunFrame(); }));

        UIMgr::S()->ClosePanelAsUIID(popup.id);
        for (int frame = 0; frame < kSpringFrames; ++frame) game.RunFrame();
    }
    state.counters["first_ms"] = first.value_or(0) * 1000;
    state.counters["worst_ms"] = worst * 1000;
}

/// A minute of the arena waiting for a drop, after the first minute of play: by then the timers of the launch have
/// gone off and the counters of playing time have their places in the preferences.
constexpr double kIdleLeadSeconds = 60;
constexpr int kIdleFrames = 3600;

}  // namespace
}  // namespace Bench

int main(int argc, char** argv) {
    using namespace Bench;
    const int pile = StartBenchmarks(argc, argv);
    if (pile < 0) return 2;

    BenchGame game(pile);
    std::optional<BareWorld> bare;
    const std::string suffix = "/" + std::to_string(pile);
    if (pile > 0) {
        b2World& world = *Engine::Physics::FindBody(BallMgr::S()->ballsInScene().front()->node())->native().GetWorld();
        // A copy made before the first frame of play would hold the ball of the hand where the game's is not, and one
        // made a frame later already misses the start of the fall.
        game.RunFrame();
        bare.emplace(world);
        game.Settle([&] { bare->Step(); });
        benchmark::RegisterBenchmark(("FrameBesideStep" + suffix).c_str(), FrameBesideStep, std::ref(game),
                                     std::cref(world), std::ref(*bare))
            ->Unit(benchmark::kMicrosecond)
            ->UseManualTime();
    } else {
        game.Settle();
        game.player().Wait(kIdleLeadSeconds);
        benchmark::RegisterBenchmark("IdleFrame", IdleFrame, std::ref(game))
            ->Unit(benchmark::kMicrosecond)
            ->Iterations(kIdleFrames);
        RegisterPopupBenchmarks("OpenPopup", OpenPopup, game);
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return EXIT_SUCCESS;
}
