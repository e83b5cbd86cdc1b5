/*
 * Carries a skill from release to removal. The links to system and releaser are set before the
 * skill's own hook runs, the releaser is told after it, and the links are cleared last.
 */
#include "core/toolkit/skill.h"

#include "core/toolkit/abstract_skill_system.h"

namespace Dorvi {

std::shared_ptr<SkillInfo> SkillInfo::Allocate() {
    std::shared_ptr<SkillInfo> info = ObjectPool<SkillInfo>::S()->Allocate();
    info->m_SkillID = ++s_NextSkillID;
    return info;
}

void SkillInfo::OnCacheReset() {
    m_SkillID = -1;
    m_SkillState = SkillState::kUnInit;
    // Gives up the record's share of the skill, which a pooled record would otherwise keep alive.
    m_Skill.reset();
}

void AbstractSkill::DoSkillRelease(AbstractSkillSystem& system, ISkillReleaser* releaser) {
    m_RunTime = 0;
    m_SkillSystem = &system;
    m_SkillReleaser = releaser;
    OnSkillRelease();
    if (m_SkillReleaser) m_SkillReleaser->OnSkillRelease(*this);
}

void AbstractSkill::DoSkillRemove() {
    OnSkillRemove();
    if (m_SkillReleaser) m_SkillReleaser->OnSkillRemove(*this);
    m_SkillReleaser = nullptr;
    m_SkillInfo = nullptr;
    m_SkillSystem = nullptr;
}

void AbstractSkill::DoSkillUpdate(float deltaTime) {
    // Time advances first, so an update hook already sees the current step in `runTime()`.
    m_RunTime += deltaTime;
    OnSkillUpdate(deltaTime);
}

void AbstractSkill::StopSelf() {
    // The link is null before a release and after a removal, and then this does nothing.
    if (m_SkillSystem) m_SkillSystem->RemoveSkill(this);
}

}  // namespace Dorvi
