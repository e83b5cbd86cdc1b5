/*
 * Plays the game by random input and watches that it stays sound. Play repeats three steps until
 * its time is up: act, let some time pass, and observe, which checks the invariants and records
 * newly opened panels. A mood, drawn anew from time to time, weights the choice of action. Drops
 * are counted in one place, and both the search for a way back and the final report rely on that
 * count. Every random choice draws from one seeded generator, so the order of the draws is part of
 * what makes a run repeatable.
 */
#include "playtest/monkey.h"

#include <algorithm>
#include <map>
#include <random>
#include <set>
#include <stdexcept>

#include <fmt/core.h>

#include "engine/render/screen.h"
#include "engine/runtime.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/pointer_event.h"
#include "game/boot_and_arena/arena/ball_base.h"
#include "game/boot_and_arena/arena/ball_mgr.h"
#include "playtest/ad_watcher.h"
#include "playtest/arena_driver.h"
#include "playtest/invariants.h"
#include "playtest/screen_reader.h"
#include "sdk/local/mediation/house_ad_screen.h"

namespace Playtest {
namespace {

using Platform::Json;

/// Two back keys closer together than this would quit the game.
constexpr double kBackKeyGapSeconds = 2;
constexpr float kLongestHesitationSeconds = 0.6f;
constexpr float kLongestPauseSeconds = 5;
constexpr float kLongestMoodSeconds = 60;
constexpr float kAdAttention = 0.6f;
constexpr float kAdSkipShare = 0.25f;
/// After so long without a drop it makes for the arena, and it has so long to get there.
constexpr double kLongestStraySeconds = 40;
constexpr double kLongestWayBackSeconds = 120;
constexpr double kSecondsPerStepBack = 0.25;
constexpr float kCloseButtonShare = 0.7f;
// Drops are spread evenly over this width around zero, so from -2.5 up to just under 2.5.
constexpr float kArenaWidth = 5;

/// What it is after for a while: a full arena, high balls, or the screens.
enum Mood { kPiling, kMerging, kExploring, kMoodCount };

double Now() {
    return Time::realtimeSinceStartup();
}

// A node with two click handlers is listed twice, and so is drawn twice as often.
std::vector<Node*> TappableControls() {
    std::vector<Node*> controls;
    for (Component* component : Scene::FindComponents<Component>()) {
        if (dynamic_cast<ClickHandler*>(component) && IsTappableControl(component->node())) {
            controls.push_back(&component->node());
        }
    }
    return controls;
}

class Monkey {
public:
    Monkey(Player& player, unsigned seed) : m_Player(player), m_Random(seed) {}

    void Play(double seconds) {
        for (const double end = Now() + seconds; Now() < end;) {
            // The way back ends only with a drop, which also sets the time of the last drop, so
            // normal play resumes afterwards.
            if (Now() > m_LastDropAt + kLongestStraySeconds) FindWayBack();
            Act();
            // Half the time at once, to hit panels while they open and close.
            m_Player.Wait(Chance(0.5f) ? Player::kFrameSeconds : Fraction() * kLongestHesitationSeconds);
            Observe();
        }
        FindWayBack();
    }

    Json Report() const {
        Json opened = Json::Object{};
        for (const auto& [name, count] : m_Openings) opened.Set(name, count);
        return Json::Object{{"drops", m_Drops}, {"nodes", static_cast<int>(Scene::nodeCount())}, {"opened", opened}};
    }

private:
    // Gives 0 to 0.9999 in steps of 0.0001, never 1. The standard fixes what mt19937 yields but
    // not what its distributions make of it, so plain remainders keep a seed's draws alike on
    // every library.
    float Fraction() { return static_cast<float>(m_Random() % 10000) / 10000; }
    bool Chance(float share) { return Fraction() < share; }
    // The braces fix the order: x is drawn before y.
    Vec2 AnyPoint() { return Vec2{Fraction(), Fraction()} * Screen::size(); }

    void Act() {
        // Not always, so that an ad also meets the other habits.
        const Sdk::HouseAdScreen* ad = Sdk::HouseAdScreen::top();
        if (ad && Chance(kAdAttention)) return WatchAd(*ad);

        // The first time is 0, so the first act that gets here draws a mood and replaces the
        // initial one.
        if (Now() >= m_NextMoodAt) {
            m_Mood = static_cast<Mood>(m_Random() % kMoodCount);
            m_NextMoodAt = Now() + Fraction() * kLongestMoodSeconds;
        }
        struct Habit {
            unsigned percent[kMoodCount];
            void (Monkey::*act)();
        };
        // One column per mood, in the order of the enum. Each column must add up to 100, or the
        // search below could run past the end of the table.
        static constexpr Habit kHabits[] = {{{80, 4, 4}, &Monkey::DropAnywhere}, {{0, 82, 6}, &Monkey::DropOnTwin},
                                            {{4, 4, 62}, &Monkey::TapControl},   {{2, 1, 5}, &Monkey::TapTwice},
                                            {{2, 1, 5}, &Monkey::FillForm},      {{5, 3, 6}, &Monkey::Swipe},
                                            {{3, 2, 6}, &Monkey::TouchAnywhere}, {{2, 1, 4}, &Monkey::PressBack},
                                            {{1, 1, 1}, &Monkey::Type},          {{1, 1, 1}, &Monkey::Pause}};
        // Walks down the column and takes off each share until the draw falls within one. With
        // kPiling a draw of 83 loses 80, then 0, and the 3 left is below 4, so it taps a control.
        unsigned draw = m_Random() % 100;
        const Habit* habit = kHabits;
        while (draw >= habit->percent[m_Mood]) draw -= habit++->percent[m_Mood];
        (this->*habit->act)();
    }

    void Observe() {
        if (Runtime::isQuitRequested()) throw std::runtime_error("the game has quit");
        CheckInvariants();
        std::set<std::string> open;
        for (const AbstractPanel* panel : OpenPanels()) open.insert(PanelName(*panel));
        // Adds one only if the panel was not open at the last look. The set holds names, so two
        // panels of one name count once.
        for (const std::string& name : open) m_Openings[name] += !m_Open.contains(name);
        m_Open = std::move(open);
    }

    /// Does what a player would who wants to get on with the game, using only what is on the screen.
    void FindWayBack() {
        const double deadline = Now() + kLongestWayBackSeconds;
        // Goes on until the count of drops changes. Observing is the loop's step, so the
        // invariants are also checked after the round that succeeds.
        for (const int drops = m_Drops; m_Drops == drops; Observe()) {
            if (Now() > deadline) throw std::runtime_error("there is no way back to the arena");
            if (const Sdk::HouseAdScreen* ad = Sdk::HouseAdScreen::top()) {
                WatchAd(*ad);
            } else {
                // When something covers the arena, this leads through Drop to LeavePopup, so
                // repeating it closes one popup after another.
                DropAnywhere();
            }
            m_Player.Wait(kSecondsPerStepBack);
        }
    }

    // All drops pass through here. Only one that really left the hand is counted and resets the
    // stray time; a failed try changes neither.
    void Drop(float worldX) {
        if (!IsArenaInReach()) return LeavePopup();
        if (!TryDropAt(m_Player, worldX)) return;
        ++m_Drops;
        m_LastDropAt = Now();
    }

    void DropAnywhere() { Drop((Fraction() - 0.5f) * kArenaWidth); }

    // Aims at the highest ball of the same level as the one in hand. Without such a ball, or with
    // an empty hand, it drops anywhere.
    void DropOnTwin() {
        const BallMgr* arena = FindArena();
        if (!arena || !arena->ballInHand()) return DropAnywhere();
        const BallBase* highest = nullptr;
        for (const BallBase* ball : arena->ballsInScene()) {
            if (ball->level() != arena->ballInHand()->level()) continue;
            if (!highest || ball->node().position().y > highest->node().position().y) highest = ball;
        }
        highest ? Drop(highest->node().position().x) : DropAnywhere();
    }

    void LeavePopup() {
        std::vector<Node*> controls = TappableControls();
        const auto close = std::ranges::find_if(
            controls, [](const Node* control) { return control->name().find("Close") != std::string::npos; });
        // Some of the time it passes over the close button, so that popups are also left by their
        // other controls. The draw below may still hit the same button.
        if (close != controls.end() && Chance(kCloseButtonShare)) return m_Player.Tap(**close);
        if (!controls.empty()) m_Player.Tap(*controls[m_Random() % controls.size()]);
    }

    /// Of two random controls the one less used, which leads it into the far corners. Null when there is none.
    Node* ChooseControl() {
        const std::vector<Node*> controls = TappableControls();
        if (controls.empty()) return nullptr;
        Node* first = controls[m_Random() % controls.size()];
        Node* second = controls[m_Random() % controls.size()];
        // Counts by path, not by node, so a control keeps its count when its panel is built again.
        // A path not seen before starts at 0, and a tie goes to the first.
        Node* chosen = m_Taps[second->path()] < m_Taps[first->path()] ? second : first;
        ++m_Taps[chosen->path()];
        return chosen;
    }

    void TapControl() {
        if (Node* control = ChooseControl()) m_Player.Tap(*control);
    }

    void TapTwice() {
        const Ref<Node> control = ChooseControl();
        // Tests before each tap, because the first one may remove, cover or disable the control.
        for (int i = 0; i < 2 && control && IsTappableControl(*control); ++i) m_Player.Tap(*control);
    }

    /// Writes the same into every field, since the forms ask for an account twice.
    void FillForm() {
        const std::vector<InputField*> found = Scene::FindComponents<InputField>();
        // Takes references to all the fields before the first tap, since tapping and typing run
        // the game on and a field may vanish meanwhile.
        for (const Ref<InputField>& field : std::vector<Ref<InputField>>(found.begin(), found.end())) {
            if (!field || !IsTappableControl(field->node())) continue;
            m_Player.Tap(field->node());
            // The tap may have removed the field, hence the second test. The length is read once,
            // before the first key.
            for (size_t left = field ? field->text().size() : 0; left > 0; --left) m_Player.Press(Key::Backspace);
            m_Player.Type("joão");
        }
    }

    void WatchAd(const Sdk::HouseAdScreen& ad) {
        // Only an ad that is still running can be skipped. A finished one does not even use up a
        // draw.
        const bool skips = !ad.isFinished() && Chance(kAdSkipShare);
        CloseAd(m_Player, skips ? AdOutcome::Skip : AdOutcome::Finish);
    }

    void Swipe() {
        // Drawn in a statement of its own, because the order in which function arguments are
        // evaluated is not fixed and the same seed must give the same swipe.
        const Vec2 from = AnyPoint();
        m_Player.Drag(from, AnyPoint());
    }

    void TouchAnywhere() { m_Player.Touch(AnyPoint()); }
    void Type() { m_Player.Type("ação 7"); }

    void PressBack() {
        if (Now() < m_NextBackKeyAt) return;
        m_Player.Press(Key::Escape);
        m_NextBackKeyAt = Now() + kBackKeyGapSeconds;
    }

    void Pause() {
        m_Player.SetPaused(true);
        m_Player.Wait(Fraction() * kLongestPauseSeconds);
        m_Player.SetPaused(false);
    }

    Player& m_Player;
    std::mt19937 m_Random;
    Mood m_Mood = kExploring;
    double m_NextMoodAt = 0;
    // The gap also applies at the start, since a back key may have been pressed just before this
    // run.
    double m_NextBackKeyAt = Now() + kBackKeyGapSeconds;
    double m_LastDropAt = Now();
    int m_Drops = 0;
    /// By the control's path.
    std::map<std::string, int> m_Taps;
    std::set<std::string> m_Open;
    std::map<std::string, int> m_Openings;
};

}  // namespace

Json RunMonkey(Player& player, double seconds, unsigned seed) {
    Monkey monkey(player, seed);
    try {
        monkey.Play(seconds);
    } catch (const std::runtime_error& error) {
        // Adds the time and the open panels, which together with the seed help to find the moment
        // again. No report is given in this case.
        throw std::runtime_error(
            fmt::format("at {:.2f} s {}; open: {}", Now(), error.what(), DescribeState()["panels"].Dump()));
    }
    return monkey.Report();
}

}  // namespace Playtest
