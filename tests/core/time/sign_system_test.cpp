/*
 * Moves a manual clock from day to day and checks what the weekly sign-in state offers, accepts
 * and stores. PassDays changes the date and then sends the event that tells the systems about it,
 * and m_Week is read after that. m_Week is bound before the constructor body calls InitSignSystem,
 * so that call has to fill the existing object, not replace it.
 */
#include "core/time/sign_system.h"

#include "core/events/event_system.h"
#include "platform/preferences.h"
#include "support/platform/platform_test.h"

namespace Dorvi {
namespace {

class SignSystemTest : public Testing::PlatformTest {
protected:
    SignSystemTest() { SignSystem::S()->InitSignSystem(); }

    // The clock moves before the event goes out, so its handlers already read the new date.
    void PassDays(int days) {
        m_Clock.SetNow(m_Clock.now().AddDays(days));
        EventSystem::S()->Send(EngineEventID::OnDateUpdate);
    }

    SignSystem::SignState& m_Week = SignSystem::S()->weekSignState();
};

TEST_F(SignSystemTest, DailyClaimsWalkTheWeekAndStartTheNext) {
    EXPECT_EQ(m_Week.lastSignIndex(), -1);
    EXPECT_EQ(m_Week.maxSignIndex(), 6);
    int announced = 0;
    EventSystem::S()->Register(EngineEventID::OnSignStateChange, [&](int, const Args&) { ++announced; });
    // Nine days overrun the seven slots: day 6 claims index 6 and day 7 is back at index 0. The
    // Check between the two Sign calls must not reopen a claimed day.
    for (int day = 0; day < 9; ++day) {
        EXPECT_EQ(m_Week.signAbleIndex(), day % 7);
        EXPECT_TRUE(m_Week.Sign());
        m_Week.Check();
        EXPECT_FALSE(m_Week.Sign());
        EXPECT_EQ(Platform::Preferences::GetInt("signindex_key_week_1298"), day % 7);
        PassDays(1);
    }
    EXPECT_EQ(announced, 9);
}

TEST_F(SignSystemTest, AMissedDayStartsAStreakWithoutClaimingIt) {
    m_Week.Sign();
    PassDays(2);
    m_Week.Check();
    EXPECT_EQ(m_Week.signAbleIndex(), 0);
    EXPECT_EQ(m_Week.lastSignIndex(), -1);
}

TEST_F(SignSystemTest, NeitherAnEarlierDateNorAGivenUpDayCanBeClaimed) {
    m_Week.Sign();
    // Kept as raw text to show that turning the date back leaves the stored claim untouched.
    const std::string claimed = Platform::Preferences::GetString("sign_key_week_1298");
    PassDays(-1);
    EXPECT_FALSE(m_Week.isSignAble());
    EXPECT_EQ(Platform::Preferences::GetString("sign_key_week_1298"), claimed);

    // Two days on from the day before the claim is the day after it, when index 1 is due. Giving
    // that day up does not use the index, so 1 is still offered a day later.
    PassDays(2);
    m_Week.Reset2NextSignDay();
    EXPECT_FALSE(m_Week.isSignAble());
    PassDays(1);
    EXPECT_EQ(m_Week.signAbleIndex(), 1);
}

}  // namespace
}  // namespace Dorvi
