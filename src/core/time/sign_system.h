#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/base/singleton.h"
#include "engine/base/value.h"

namespace Dorvi {

/// A seven-day sign-in streak: one claim per local day, and a missed day starts it over. When the date changes it
/// looks again and sends `OnSignStateChange`.
class SignSystem final : public TSingleton<SignSystem> {
public:
    /// One streak. The preferences hold its last claim; everything else follows from that and today's date.
    class SignState {
    public:
        static constexpr int kNoIndex = -1;

        SignState(std::string_view name, int maxIndex);

        bool isSignAble() const { return m_SignAbleIndex >= 0; }
        /// The day of the streak that may be claimed now, from 0; `kNoIndex` when today's is taken.
        int signAbleIndex() const { return m_SignAbleIndex; }
        int lastSignIndex() const { return m_LastSignIndex; }
        int maxSignIndex() const { return m_MaxSignIndex; }

        /// Claims today's index. False when there is none to claim.
        bool Sign();

        void Load();
        void Check() { Load(); }

        /// Records the claimable index as claimed today.
        void Save() const;

        /// Offers the first day of a new streak. Nothing is recorded until that is claimed.
        void Reset();

        /// Gives up today's claim without moving the streak on.
        void Reset2NextSignDay();

    private:
        void SaveToday() const;

        std::string m_LastSignDayKey;
        std::string m_LastSignDayIndexKey;
        int m_LastSignIndex = kNoIndex;
        int m_MaxSignIndex;
        int m_SignAbleIndex = kNoIndex;
    };

    void InitSignSystem();

    /// Loaded on first use.
    SignState& weekSignState();

private:
    void OnDateUpdate(int key, const Args& param);

    std::optional<SignState> m_WeekSignState;
};

}  // namespace Dorvi
