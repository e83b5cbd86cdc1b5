#pragma once

#include <memory>
#include <utility>

#include "core/pools/object_pool.h"

namespace Dorvi {

class AbstractSkillSystem;
class ISkill;

enum class SkillState { kUnInit = 0, kReleased = 1, kRunning = 2, kRemove = 4 };

/// Whoever a skill runs for. Before it goes, it removes its skills with `RemoveSkillByReleaser`.
class ISkillReleaser {
public:
    virtual ~ISkillReleaser() = default;
    virtual void OnSkillRelease(ISkill& skill) = 0;
    virtual void OnSkillRemove(ISkill& skill) = 0;
};

/// A skill system's record of one released skill, which it keeps alive.
class SkillInfo final : public Pooled<SkillInfo> {
public:
    /// A record with the next id. The first is 1.
    static std::shared_ptr<SkillInfo> Allocate();
    static void ResetSkillID() { s_NextSkillID = 0; }

    void OnCacheReset() override;

    int skillID() const { return m_SkillID; }
    const std::shared_ptr<ISkill>& skill() const { return m_Skill; }
    void SetSkill(std::shared_ptr<ISkill> skill) { m_Skill = std::move(skill); }
    SkillState skillState() const { return m_SkillState; }
    void SetSkillState(SkillState state) { m_SkillState = state; }

private:
    static inline int s_NextSkillID = 0;

    int m_SkillID = -1;
    SkillState m_SkillState = SkillState::kUnInit;
    std::shared_ptr<ISkill> m_Skill;
};

/// A timed effect. It has a record exactly while it is released.
class ISkill {
public:
    virtual ~ISkill() = default;
    virtual SkillInfo* skillInfo() const = 0;
    virtual void SetSkillInfo(SkillInfo* info) = 0;
    virtual AbstractSkillSystem* skillSystem() const = 0;
    virtual ISkillReleaser* skillReleaser() const = 0;
    virtual void DoSkillRelease(AbstractSkillSystem& system, ISkillReleaser* releaser) = 0;
    virtual void DoSkillRemove() = 0;
    virtual void DoSkillUpdate(float deltaTime) = 0;
};

/// A skill that counts its time and tells its releaser when it begins and ends.
class AbstractSkill : public ISkill {
public:
    /// Seconds since the release.
    float runTime() const { return m_RunTime; }

    SkillInfo* skillInfo() const override { return m_SkillInfo; }
    void SetSkillInfo(SkillInfo* info) override { m_SkillInfo = info; }
    AbstractSkillSystem* skillSystem() const override { return m_SkillSystem; }
    ISkillReleaser* skillReleaser() const override { return m_SkillReleaser; }

    void DoSkillRelease(AbstractSkillSystem& system, ISkillReleaser* releaser) override;
    void DoSkillRemove() override;
    void DoSkillUpdate(float deltaTime) override;

    void StopSelf();

protected:
    virtual void OnSkillUpdate(float /*deltaTime*/) {}
    virtual void OnSkillRelease() {}
    virtual void OnSkillRemove() {}

private:
    float m_RunTime = 0;
    SkillInfo* m_SkillInfo = nullptr;
    AbstractSkillSystem* m_SkillSystem = nullptr;
    ISkillReleaser* m_SkillReleaser = nullptr;
};

}  // namespace Dorvi
