#include "playtest/monkey.h"

#include <random>

#include "engine/render/screen.h"
#include "engine/runtime.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "engine/ui/pointer_event.h"
#include "playtest/ad_watcher.h"
#include "playtest/screen_reader.h"
#include "sdk/local/mediation/house_ad_screen.h"

namespace Playtest {
namespace {

/// Two back keys closer together than this would quit the game.
constexpr double kBackKeyGapSeconds = 2;
constexpr float kLongestHesitationSeconds = 0.6f;
constexpr float kLongestPauseSeconds = 5;
constexpr float kAdAttention = 0.6f;
constexpr float kAdSkipShare = 0.25f;

class Monkey {
public:
    Monkey(Player& player, unsigned seed) : m_Player(player), m_Random(seed) {}

    void Act() {
        // Not always, so that an ad also meets the other habits.
        const Sdk::HouseAdScreen* ad = Sdk::HouseAdScreen::top();
        if (ad && Fraction() < kAdAttention) return WatchAd(*ad);

        struct Habit {
            unsigned percent;
            void (Monkey::*act)();
        };
        static constexpr Habit kHabits[] = {{50, &Monkey::Drag},         {38, &Monkey::TapControl},
                                            {6, &Monkey::TouchAnywhere}, {4, &Monkey::PressBack},
                                            {1, &Monkey::Type},          {1, &Monkey::Pause}};
        unsigned draw = m_Random() % 100;
        const Habit* habit = kHabits;
        while (draw >= habit->percent) draw -= habit++->percent;
        (this->*habit->act)();
        // Half the time at once, to hit panels while they open and close.
        m_Player.Wait(Fraction() < 0.5f ? Player::kFrameSeconds : Fraction() * kLongestHesitationSeconds);
    }

private:
    float Fraction() { return static_cast<float>(m_Random() % 10000) / 10000; }
    Vec2 AnyPoint() { return Vec2{Fraction(), Fraction()} * Screen::size(); }

    void Drag() {
        const Vec2 from = Vec2{Fraction(), 0.3f + 0.4f * Fraction()} * Screen::size();
        m_Player.Drag(from, AnyPoint());
    }

    void TapControl() {
        std::vector<Node*> controls;
        for (Component* component : Scene::FindComponents<Component>()) {
            if (dynamic_cast<ClickHandler*>(component) && IsTappableControl(component->node())) {
                controls.push_back(&component->node());
            }
        }
        if (!controls.empty()) m_Player.Tap(*controls[m_Random() % controls.size()]);
    }

    void WatchAd(const Sdk::HouseAdScreen& ad) {
        const bool skips = !ad.isFinished() && Fraction() < kAdSkipShare;
        CloseAd(m_Player, skips ? AdOutcome::Skip : AdOutcome::Finish);
    }

    void TouchAnywhere() { m_Player.Touch(AnyPoint()); }
    void Type() { m_Player.Type("ação 7"); }

    void PressBack() {
        if (Time::realtimeSinceStartup() < m_NextBackKeyAt) return;
        m_Player.Press(Key::Escape);
        m_NextBackKeyAt = Time::realtimeSinceStartup() + kBackKeyGapSeconds;
    }

    void Pause() {
        m_Player.SetPaused(true);
        m_Player.Wait(Fraction() * kLongestPauseSeconds);
        m_Player.SetPaused(false);
    }

    Player& m_Player;
    std::mt19937 m_Random;
    double m_NextBackKeyAt = Time::realtimeSinceStartup() + kBackKeyGapSeconds;
};

}  // namespace

void RunMonkey(Player& player, double seconds, unsigned seed) {
    Monkey monkey(player, seed);
    const double end = Time::realtimeSinceStartup() + seconds;
    while (Time::realtimeSinceStartup() < end && !Runtime::isQuitRequested()) monkey.Act();
}

}  // namespace Playtest
