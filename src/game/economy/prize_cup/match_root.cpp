/*
 * Writes a countdown into a label, one second at a time, and calls back when it ends.
 */
#include "game/economy/prize_cup/match_root.h"

#include "engine/scene/fields.h"
#include "engine/ui/graphics/text.h"
#include "resources/language/language_table.h"

namespace Tallowin::Game {
namespace {

constexpr int kCountdownSeconds = 3;

}  // namespace

void MatchRoot::DoMatchLabel(Action callback) {
    // A second call replaces the first: the old countdown stops and its callback never runs.
    StopAllRoutines();
    StartRoutine(CountDown(std::move(callback)));
}

void MatchRoot::Bind(Fields& fields) {
    fields("m_MatchStateText", m_MatchStateText);
}

Routine MatchRoot::CountDown(Action callback) {
    // Shows 3, 2 and 1 for a second each; zero is never shown.
    for (int left = kCountdownSeconds; left > 0; --left) {
        m_MatchStateText->SetText(TDLanguageTable::GetFormat("PrizeCup_Matching", left));
        co_await WaitRealSeconds(1);
    }
    callback();
}

}  // namespace Tallowin::Game
