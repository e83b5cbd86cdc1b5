#pragma once

#include <memory>
#include <vector>

#include "core/toolkit/skill.h"

namespace Dorvi {

/// May veto the release of a skill.
class ISkillReleaseFilter {
public:
    virtual ~ISkillReleaseFilter() = default;
    virtual int filterSort() const { return 0; }
    virtual bool CheckSkillReleaseAble(ISkill& skill, ISkillReleaser* releaser) = 0;
};

/// Runs skills for an owner that calls `Update` every frame. Skills may be released and removed from inside any
/// hook; those still running when the system goes are removed.
class AbstractSkillSystem {
public:
    AbstractSkillSystem() = default;
    AbstractSkillSystem(const AbstractSkillSystem&) = delete;
    AbstractSkillSystem& operator=(const AbstractSkillSystem&) = delete;
    virtual ~AbstractSkillSystem();

    /// A paused system ticks nothing, but still releases and removes.
    bool isPause() const { return m_IsPause; }
    void SetIsPause(bool pause) { m_IsPause = pause; }

    /// The filter registered last is asked first.
    void RegisterSkillFilter(std::shared_ptr<ISkillReleaseFilter> filter);
    void UnRegisterSkillFilter(const std::shared_ptr<ISkillReleaseFilter>& filter);

    /// False for a skill that is null, already running or vetoed.
    bool ReleaseSkill(const std::shared_ptr<ISkill>& skill, ISkillReleaser* releaser);

    void RemoveSkill(ISkill* skill);
    void RemoveSkillByReleaser(const ISkillReleaser* releaser);
    void RemoveAllSkill();

    /// Ticks the running skills, the latest first, and drops the records of the removed ones.
    void Update(float time);

private:
    static void DoSkillRemove(SkillInfo* info);

    std::vector<std::shared_ptr<ISkillReleaseFilter>> m_SkillFilterList;
    std::vector<std::shared_ptr<SkillInfo>> m_SkillInfoList;
    bool m_IsPause = false;
};

}  // namespace Dorvi
