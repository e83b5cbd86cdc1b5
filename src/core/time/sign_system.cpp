/*
 * Tracks a daily sign-in whose rewards advance by index on consecutive days. Preferences hold the
 * day and index of the last sign-in, and `Load` compares that day with today to find which index,
 * if any, can be signed now. `Sign` stores the new sign-in, and a change of date loads the state
 * again and announces it.
 */
#include "core/time/sign_system.h"

#include <fmt/core.h>

#include "core/events/event_ids.h"
#include "core/events/event_system.h"
#include "platform/preferences.h"
#include "platform/time/clock.h"

namespace Dorvi {
namespace {

namespace Preferences = Platform::Preferences;

// Indices count from 0, so a week has seven.
constexpr int kLastDayOfWeek = 6;

}  // namespace

SignSystem::SignState::SignState(std::string_view name, int maxIndex)
    : m_LastSignDayKey(fmt::format("sign_key_{0}_1298", name)),
      m_LastSignDayIndexKey(fmt::format("signindex_key_{0}_1298", name)),
      m_MaxSignIndex(maxIndex) {
    Load();
}

bool SignSystem::SignState::Sign() {
    if (!isSignAble()) return false;
    // Must come first: it stores `m_SignAbleIndex`, which is cleared two lines below.
    Save();
    m_LastSignIndex = m_SignAbleIndex;
    m_SignAbleIndex = kNoIndex;
    return true;
}

void SignSystem::SignState::Load() {
    m_LastSignIndex = Preferences::GetInt(m_LastSignDayIndexKey, kNoIndex);
    const auto lastDay = Platform::DateTime::Parse(Preferences::GetString(m_LastSignDayKey));
    if (!lastDay) return Reset();

    const int days = (Platform::Clock::Now().date() - *lastDay).days();
    // Already signed today, or the clock now shows an earlier day.
    if (days <= 0) {
        m_SignAbleIndex = kNoIndex;
    } else if (days == 1 && m_LastSignIndex < m_MaxSignIndex) {
        m_SignAbleIndex = m_LastSignIndex + 1;
    } else {
        Reset();
    }
}

void SignSystem::SignState::Save() const {
    Preferences::SetInt(m_LastSignDayIndexKey, m_SignAbleIndex);
    SaveToday();
}

// Changes memory only; the stored day and index stay until the next save.
void SignSystem::SignState::Reset() {
    m_SignAbleIndex = 0;
    m_LastSignIndex = kNoIndex;
}

// Stores today as the last day but leaves the stored index alone, so `Load` finds zero days passed
// and offers nothing until the date changes.
void SignSystem::SignState::Reset2NextSignDay() {
    SaveToday();
    Load();
}

void SignSystem::SignState::SaveToday() const {
    Preferences::SetString(m_LastSignDayKey, Platform::Clock::Now().ToShortDateString());
}

void SignSystem::InitSignSystem() {
    EventSystem::S()->Register(EngineEventID::OnDateUpdate, {this, &SignSystem::OnDateUpdate});
}

SignSystem::SignState& SignSystem::weekSignState() {
    // Created on first use, and its constructor loads the stored state.
    return m_WeekSignState ? *m_WeekSignState : m_WeekSignState.emplace("week", kLastDayOfWeek);
}

void SignSystem::OnDateUpdate(int, const Args&) {
    // Loaded before the event goes out, so that listeners read the state of the new day.
    weekSignState().Load();
    EventSystem::S()->Send(EngineEventID::OnSignStateChange);
}

}  // namespace Dorvi
