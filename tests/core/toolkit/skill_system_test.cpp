/*
 * Releases skills for counting casters, advances the system by hand and checks when the skills
 * start and end. A release first passes the registered filters, and from then on Update drives the
 * skill until it stops itself or is removed. Each caster's counter goes up on release and down on
 * removal, so 0 means that both were reported equally often.
 */
#include "core/toolkit/abstract_skill_system.h"
#include "support/platform/platform_test.h"

namespace Dorvi {
namespace {

/// Stops itself after a second.
struct Burn : AbstractSkill {
    // runTime() already includes the current step, so with steps of 0.5 the skill stops within the
    // second one.
    void OnSkillUpdate(float) override {
        if (runTime() >= 1) StopSelf();
    }
    // Asks to stop a skill that is already being removed, which must not report the removal twice.
    void OnSkillRemove() override { StopSelf(); }
};

struct Caster : ISkillReleaser {
    void OnSkillRelease(ISkill&) override { ++running; }
    void OnSkillRemove(ISkill&) override { --running; }
    int running = 0;
};

struct Filter : ISkillReleaseFilter {
    bool CheckSkillReleaseAble(ISkill&, ISkillReleaser*) override {
        ++asked;
        return allows;
    }
    bool allows = true;
    int asked = 0;
};

struct SkillSystemTest : Testing::PlatformTest {
    Caster caster, other;
    AbstractSkillSystem system;
    std::shared_ptr<Burn> burn = std::make_shared<Burn>();
};

TEST_F(SkillSystemTest, ASkillRunsUntilItStopsItselfAndCanThenBeReleasedAgain) {
    EXPECT_TRUE(system.ReleaseSkill(burn, &caster));
    EXPECT_TRUE(system.ReleaseSkill(std::make_shared<Burn>(), &caster));
    ExpectWarning("Skill Already Release.");
    EXPECT_FALSE(system.ReleaseSkill(burn, &caster));

    system.Update(0.5f);
    system.SetIsPause(true);
    // Five seconds would end both skills, but a paused system does not let their time pass.
    system.Update(5);
    EXPECT_EQ(caster.running, 2);
    system.SetIsPause(false);
    system.Update(0.5f);
    EXPECT_EQ(caster.running, 0);

    EXPECT_TRUE(system.ReleaseSkill(burn, &caster));
    // The first two releases took ids 1 and 2, and the refused one took none.
    EXPECT_EQ(burn->skillInfo()->skillID(), 3);
    system.Update(0.25f);
    EXPECT_EQ(burn->runTime(), 0.25f);
    EXPECT_EQ(ObjectPool<SkillInfo>::S()->currentCount(), 2);

    SkillInfo::ResetSkillID();
    // The reset restarts the numbering at 1 although burn is still running under id 3.
    const auto next = std::make_shared<Burn>();
    system.ReleaseSkill(next, &other);
    EXPECT_EQ(next->skillInfo()->skillID(), 1);
}

TEST_F(SkillSystemTest, TheLatestFilterVetoesFirstAndRemovalGoesByReleaser) {
    const auto first = std::make_shared<Filter>(), last = std::make_shared<Filter>();
    // Registering first again must not move it behind last, or it would be asked before the veto.
    for (const auto& filter : {first, last, first}) system.RegisterSkillFilter(filter);
    last->allows = false;
    EXPECT_FALSE(system.ReleaseSkill(burn, &caster));
    // The sum is 0 when the veto came before first was asked and no skill started.
    EXPECT_EQ(first->asked + caster.running, 0);

    system.UnRegisterSkillFilter(last);
    system.ReleaseSkill(burn, &caster);
    system.ReleaseSkill(std::make_shared<Burn>(), &other);
    system.RemoveSkillByReleaser(&caster);
    EXPECT_EQ(caster.running, 0);
    EXPECT_EQ(other.running, 1);
    system.RemoveAllSkill();
    EXPECT_EQ(other.running, 0);
}

}  // namespace
}  // namespace Dorvi
