/*
 * Posts callbacks to the timer singleton, runs simulated frames and reads from ticks what fired
 * and in which order. Post2Really counts real time and Post2Scale counts game time, which stops at
 * a time scale of 0. Posting returns an id that Cancel accepts until the timer has dropped the
 * entry.
 */
#include "core/time/timer.h"

#include "core/events/event_system.h"
#include "engine/scene/time.h"
#include "support/engine/engine_test.h"

namespace Dorvi {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct TimerTest : Testing::EngineTest {
    Timer& timer = *Timer::S();
    std::vector<int> ticks;
    // Records the running number the timer passes in, starting at 1, whereas Note ignores it and
    // records a fixed mark.
    const Dorvi::Run<int> noteTick = [this](int tick) { ticks.push_back(tick); };

    Dorvi::Run<int> Note(int mark) {
        return [this, mark](int) { ticks.push_back(mark); };
    }
};

TEST_F(TimerTest, RepeatsAsOftenAsAskedAndThenForgetsItsId) {
    const int id = timer.Post2Really(noteTick, 1, 3);
    // A repeat count of 0 still fires once, just as the 3 above fires three times, at 1, 2 and 3
    // seconds.
    timer.Post2Scale(Note(9), 0.5f, 0);
    RunSeconds(0.9);
    EXPECT_THAT(ticks, ElementsAre(9));
    RunSeconds(1.2);
    EXPECT_THAT(ticks, ElementsAre(9, 1, 2));
    RunSeconds(5);
    EXPECT_THAT(ticks, ElementsAre(9, 1, 2, 3));
    EXPECT_FALSE(Timer::Cancel(id));
    EXPECT_FALSE(Timer::Cancel(0));
}

TEST_F(TimerTest, RealTimeComesFirstAndGoesOnWhileGameTimeStands) {
    // All three fall due within one frame and are posted in reverse. Real entries run first,
    // ordered by due time, and the scaled one follows although it was due earliest.
    timer.Post2Scale(Note(3), 0.001f);
    timer.Post2Really(Note(2), 0.003f);
    timer.Post2Really(Note(1), 0.002f);
    RunFrames();
    Time::SetTimeScale(0);
    timer.Post2Scale(Note(5), 0);
    timer.Post2Really(Note(4), 0);
    RunSeconds(1);
    EXPECT_THAT(ticks, ElementsAre(1, 2, 3, 4));
}

TEST_F(TimerTest, NothingFiresTwiceInOneFrame) {
    // An entry posted from a callback waits for the next frame even with no delay, so 9 arrives in
    // the second frame. The repeating entry with a negative delay is overdue at once, yet fires
    // only once a frame.
    timer.Post2Really([&](int) { timer.Post2Really(Note(9), 0); }, 0);
    timer.Post2Scale(noteTick, -1, -1);
    RunFrames();
    EXPECT_THAT(ticks, ElementsAre(1));
    RunFrames();
    EXPECT_THAT(ticks, ElementsAre(1, 9, 2));
}

TEST_F(TimerTest, AnEntryEndsWhenCancelledFromAnywhereOrWhenItsOwnerGoes) {
    const int cancelled = timer.Post2Really(noteTick, 1);
    // A cancelled entry stays known until the timer runs again, so a second Cancel also succeeds.
    // After the run below it fails.
    EXPECT_TRUE(Timer::Cancel(cancelled));
    EXPECT_TRUE(Timer::Cancel(cancelled));

    int calls = 0;
    // The lambda reads self only when it fires, after the id has been assigned. Cancel returns
    // true inside the entry's own callback and adds 1, and the endless repeat ends there.
    const int self = timer.Post2Really([&](int) { calls += Timer::Cancel(self); }, 0.1f, -1);
    Lifetime owner;
    const int orphan = timer.Post2Scale({&owner, [&](int) { ++calls; }}, 0.1f, -1);
    owner.End();

    RunSeconds(2);
    EXPECT_THAT(ticks, IsEmpty());
    EXPECT_EQ(calls, 1);
    for (const int id : {cancelled, self, orphan}) EXPECT_FALSE(Timer::Cancel(id));
}

TEST_F(TimerTest, ACallbackThatThrowsIsDroppedAndTheOthersWaitAFrame) {
    ExpectException("boom");
    // The throw ends this frame's pass, so the entry due after it has to wait for the next frame.
    // Its endless repeat is dropped as well, hence a single "boom" in six frames.
    const int id = timer.Post2Really([](int) { throw std::runtime_error("boom"); }, 0, -1);
    timer.Post2Really(noteTick, 0.001f);
    RunFrames();
    EXPECT_THAT(ticks, IsEmpty());
    RunFrames(5);
    EXPECT_THAT(ticks, ElementsAre(1));
    EXPECT_EQ(m_Log.Count("boom"), 1);
    EXPECT_FALSE(Timer::Cancel(id));
}

TEST_F(TimerTest, ATimeOfDayCountsInWholeSeconds) {
    // Fractions are cut: 2.9 seconds ahead becomes 2, and 0.9 seconds ago becomes 0, which is not
    // yet past. Five seconds ago does log the warning, but the callback still fires.
    timer.Post2Really(Note(2), m_Clock.now().AddSeconds(2.9));
    timer.Post2Really(Note(1), m_Clock.now().AddSeconds(-0.9));
    EXPECT_EQ(m_Log.Count("Timer Set Pass Time..."), 0);
    ExpectWarning("Timer Set Pass Time...");
    timer.Post2Really(Note(1), m_Clock.now().AddSeconds(-5));
    RunSeconds(1.9);
    EXPECT_THAT(ticks, ElementsAre(1, 1));
    RunSeconds(0.2);
    EXPECT_THAT(ticks, ElementsAre(1, 1, 2));
}

TEST_F(TimerTest, ANewDayIsAnnouncedOnce) {
    int days = 0;
    EventSystem::S()->Register(EngineEventID::OnDateUpdate, [&](int, const Args&) { ++days; });
    // Midnight is 90 seconds away: 89 seconds stop just short of it, 61 more cross it, and the
    // last 121 pass two further minutes without a second event.
    m_Clock.SetNow({2026, 3, 1, 23, 58, 30});
    RunSeconds(89);
    EXPECT_EQ(days, 0);
    RunSeconds(61);
    EXPECT_EQ(days, 1);
    RunSeconds(121);
    EXPECT_EQ(days, 1);
}

}  // namespace
}  // namespace Dorvi
