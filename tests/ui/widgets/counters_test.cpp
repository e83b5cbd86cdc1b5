/*
 * Sets counts, times, progress and targets on widgets that show numbers, then compares the text,
 * scale or fill after a known stretch of simulated time. The expected values follow from frames of
 * a sixtieth of a second. Several tests set a new value while the old one is still animating, or
 * stop game time altogether.
 */
#include "engine/scene/time.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "support/ui/widget_test.h"
#include "ui/widgets/counters/multi_step_progress_bar.h"
#include "ui/widgets/counters/number_update_anim.h"
#include "ui/widgets/counters/text_count_changer.h"
#include "ui/widgets/counters/time_label.h"

namespace Dorvi {
namespace {

using CounterWidgets = Testing::WidgetTest;

std::string Shown(const Component& widget) {
    return widget.node().GetComponent<Text>()->text();
}

// The pop depends on the number being replaced: 0 to 3 stays at scale 1, 3 to 4 and 4 to 0 both
// reach 1.2, and 0 to 5 stays at 1 again. The peak comes 0.3 s in, and the rest of the pop is over
// before the next count.
TEST_F(CounterWidgets, OnlyACountAboveZeroPopsWhenReplaced) {
    auto& counter = Add<TextCountChanger>(R"({"components": {"Text": {}, "TextCountChanger": {}}})");
    for (const auto& [count, peak] : {std::pair(3, 1.f), {4, 1.2f}, {0, 1.2f}, {5, 1.f}}) {
        counter.SetCount(count, true);
        RunSeconds(0.3);
        EXPECT_NEAR(counter.node().localScale().x, peak, 1e-3) << count;
        EXPECT_EQ(Shown(counter), std::to_string(count));
        RunSeconds(0.3);
    }
}

TEST_F(CounterWidgets, AClockFiresOnceBelowZeroAndCanBeHeld) {
    auto& clock = Add<TimeLabel>(R"({"components": {"Text": {}, "TimeLabel": {"m_ZeroPretect": true}}})");
    int reached = 0;
    clock.OnTimeReach = [&] { ++reached; };
    RunSeconds(1.5);
    clock.SetTime(3);
    EXPECT_EQ(Shown(clock), "00:02");
    clock.SetIsRunning(false);
    RunSeconds(2);
    clock.SetIsRunning(true);
    RunSeconds(2);
    // Of the 3 that was set, one second went at once and two have now been counted, so the clock
    // stands at 0. That alone does not fire.
    EXPECT_EQ(reached, 0);
    RunSeconds(3);
    EXPECT_EQ(Shown(clock), "00:00");
    clock.SetTime(clock.time());
    // Three seconds past zero the time is -3, hidden behind "00:00", and setting it again takes
    // one more off. A clock already below zero does not report again.
    EXPECT_EQ(clock.time(), -4);
    EXPECT_EQ(reached, 1);

    // In this mode the clock counts up, and setting it also moves it by a second at once: 0 shows
    // as 1, and two seconds later as 3.
    clock.SetTimeMode(TimeLabel::TimeMode::Normal);
    clock.CustomFormater = [](int64_t seconds) { return std::to_string(seconds) + "s"; };
    clock.SetTime(0);
    RunSeconds(2);
    EXPECT_EQ(Shown(clock), "3s");
    EXPECT_EQ(reached, 1);
}

// The bar is 400 long, so 0.6 is 240: the first two steps take 100 each, and the 40 left fill 40 /
// 200 = 0.2 of the third. The last image has no length and fills only when the whole bar is full.
TEST_F(CounterWidgets, StepsFillInTurnEvenWhenOneIsMissingOrOfNoLength) {
    auto& bar =
        Add<MultiStepProgressBar>(R"({"size": [400, 20], "components": {"MultiStepProgressBar": {"m_AutoBiild": true}},
        "children": [{"size": [100, 20], "components": {"Image": {}}}, {"size": [100, 20], "components": {"Image": {}}},
                     {"size": [200, 20], "components": {"Image": {}}}, {"components": {"Image": {}}}]})");
    const auto images = bar.targetImages();
    const auto expectFills = [&](float progress, std::vector<float> fills) {
        bar.SetProgress(progress);
        for (size_t i = 0; i < fills.size(); ++i) EXPECT_NEAR(images[i]->fillAmount(), fills[i], 1e-5) << progress;
    };
    expectFills(0.6f, {1, 1, 0.2f, 0});
    expectFills(1.5f, {1, 1, 1, 1});
    EXPECT_EQ(bar.progress(), 1);
    expectFills(-0.2f, {0, 0, 0, 0});
    // The missing image keeps its share: the second step still spans 0.25 to 0.5, so 0.375 fills
    // half of it.
    bar.SetTargetImages({nullptr, images[1]});
    expectFills(0.375f, {0, 0.5f});
}

TEST_F(CounterWidgets, ARollingNumberEndsOnItsLastTargetOtherThanTheNumberShown) {
    auto& number = Add<NumberUpdateAnim>(R"({"components": {"Text": {}, "NumberUpdateAnim": {}}})");
    number.InitLabel(100, "$");
    number.SetTargetValue(700, 1.005f);
    RunFrames(30);
    EXPECT_EQ(Shown(number), "$400");

    Time::SetTimeScale(0);
    RunFrames(5);
    Time::SetTimeScale(1);
    // 400 is the number on show at this moment, so the call is ignored and the roll goes on to 700
    // at 10 a frame. Below, 250 differs from the 400 shown, so it becomes the end of the running
    // roll.
    number.SetTargetValue(400, 9);
    RunFrames(10);
    EXPECT_EQ(Shown(number), "$500");
    RunFrames(21);
    EXPECT_EQ(Shown(number), "$700");

    number.SetTargetValue(100, 1.005f);
    RunFrames(30);
    number.SetTargetValue(250, 9);
    RunFrames(31);
    EXPECT_EQ(Shown(number), "$250");

    number.SetTargetValue(BigInteger("123456789012345678901234567890"), 0);
    RunFrames();
    EXPECT_EQ(Shown(number), "$123456789012345678901234567890");
}

TEST_F(CounterWidgets, AClockShowsItsTwoLargestUnits) {
    auto& clock = Add<TimeLabel>(R"({"components": {"Text": {}, "TimeLabel": {}}})");
    int reached = 0;
    clock.OnTimeReach = [&] { ++reached; };
    // Each setting is shown a second down at once; from 0 that is below zero, which a new count reports once.
    const std::tuple<int, bool, const char*, int> cases[] = {
        {90062, false, "1:01", 0}, {3662, false, "01:01", 0}, {62, false, "01:01", 0}, {86400, false, "23:59", 0},
        {86401, false, "1:00", 0}, {1, false, "00:00", 0},    {0, true, "00:00", 1},   {0, false, "00:-01", 1}};
    // One second is taken off before the units are picked: 90062 leaves 90061, a day, an hour, a
    // minute and a second, shown as "1:01", while 86400 leaves 86399 and drops to "23:59".
    for (const auto& [time, isProtected, shown, reports] : cases) {
        clock.SetZeroPretect(isProtected);
        clock.SetTime(time);
        EXPECT_EQ(Shown(clock), shown) << time;
        EXPECT_EQ(std::exchange(reached, 0), reports) << time;
    }

    clock.SetTime(5);
    RunSeconds(1.01);
    EXPECT_EQ(Shown(clock), "00:03");
    // Its seconds are game time's.
    Time::SetTimeScale(0);
    RunSeconds(2);
    EXPECT_EQ(Shown(clock), "00:03");
}

// Half of the 0.3 s growth takes the scale to 1.1. The next count starts from there rather than
// from 1, so halfway again it stands at 1.15, the middle between 1.1 and 1.2.
TEST_F(CounterWidgets, ASecondPopGrowsFromWhereTheFirstStood) {
    auto& counter = Add<TextCountChanger>(R"({"components": {"Text": {}, "TextCountChanger": {}}})");
    counter.SetCount(1, true);
    counter.SetCount(2, true);
    RunSeconds(0.15);
    const float stood = counter.node().localScale().x;
    EXPECT_NEAR(stood, 1.1, 0.01);
    counter.SetCount(3, true);
    RunSeconds(0.15);
    EXPECT_NEAR(counter.node().localScale().x, (stood + 1.2) / 2, 0.01);
    RunSeconds(0.15);
    EXPECT_NEAR(counter.node().localScale().x, 1.2, 0.01);
    RunSeconds(0.2);
    EXPECT_NEAR(counter.node().localScale().x, 1, 0.01);
}

// Frames of an eighth of a second, and a roll of a second: a hair longer, since a float frame is a hair longer too.
TEST_F(CounterWidgets, ANumberRollsInEqualPartsOfItsFramesAndAnyNewTargetWaitsForTheEnd) {
    auto& number = Add<NumberUpdateAnim>(R"({"components": {"Text": {}, "NumberUpdateAnim": {}}})");
    number.InitLabel(100, "");
    // 7.5 / 60 makes each frame an eighth of a second, so a rise of 64 takes eight frames of 8.
    Time::SetTimeScale(7.5f);
    const auto expectFrames = [&](std::vector<const char*> shown) {
        for (const char* each : shown) {
            RunFrames();
            EXPECT_EQ(Shown(number), each);
        }
    };
    number.SetTargetValue(164, 1.0001f);
    expectFrames({"108", "116", "124", "132", "140", "148", "156", "164"});
    number.SetTargetValue(228, 1.0001f);
    expectFrames({"172", "180", "188"});
    // The roll to 228 keeps its pace for four more frames, and its eighth frame shows 500 instead
    // of 228. The 9 seconds given here are not used for a roll of their own.
    number.SetTargetValue(500, 9);
    expectFrames({"196", "204", "212", "220", "500", "500"});
    Time::SetTimeScale(1);
}

}  // namespace
}  // namespace Dorvi
