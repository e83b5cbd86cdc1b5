/*
 * Keeps one record for each released skill, linked both ways with the skill. Removal only cuts the
 * links and leaves the empty record in the list; `Update` erases it later. That way hooks can
 * release and remove skills while a loop walks the list.
 */
#include "core/toolkit/abstract_skill_system.h"

#include <algorithm>

#include "core/base/log.h"

namespace Dorvi {

AbstractSkillSystem::~AbstractSkillSystem() {
    RemoveAllSkill();
}

void AbstractSkillSystem::RegisterSkillFilter(std::shared_ptr<ISkillReleaseFilter> filter) {
    if (filter && std::ranges::count(m_SkillFilterList, filter) == 0) m_SkillFilterList.push_back(std::move(filter));
}

void AbstractSkillSystem::UnRegisterSkillFilter(const std::shared_ptr<ISkillReleaseFilter>& filter) {
    std::erase(m_SkillFilterList, filter);
}

bool AbstractSkillSystem::ReleaseSkill(const std::shared_ptr<ISkill>& skill, ISkillReleaser* releaser) {
    if (!skill) return false;
    // The link to a record marks a skill as running. It is cleared only after the remove hook, so
    // a release from inside that hook is refused.
    if (skill->skillInfo()) {
        Log::w("Skill Already Release.");
        return false;
    }
    // A copy, because a filter may register or unregister filters while it is asked.
    const auto filters = m_SkillFilterList;
    for (auto filter = filters.rbegin(); filter != filters.rend(); ++filter) {
        if (!(*filter)->CheckSkillReleaseAble(*skill, releaser)) return false;
    }

    // The reference is to the record, not to its slot in the list, so it survives growth of the
    // list during the hook below. Both links are set first, so that the skill can already be
    // removed from there.
    SkillInfo& info = *m_SkillInfoList.emplace_back(SkillInfo::Allocate());
    info.SetSkill(skill);
    skill->SetSkillInfo(&info);
    skill->DoSkillRelease(*this, releaser);
    return true;
}

void AbstractSkillSystem::RemoveSkill(ISkill* skill) {
    if (skill) DoSkillRemove(skill->skillInfo());
}

void AbstractSkillSystem::RemoveSkillByReleaser(const ISkillReleaser* releaser) {
    if (!releaser) return;
    // An index, because a remove hook may release skills and reallocate the list. Those land at
    // the end and are not visited.
    for (size_t i = m_SkillInfoList.size(); i-- > 0;) {
        SkillInfo* info = m_SkillInfoList[i].get();
        if (info->skill() && info->skill()->skillReleaser() == releaser) DoSkillRemove(info);
    }
}

void AbstractSkillSystem::RemoveAllSkill() {
    for (size_t i = m_SkillInfoList.size(); i-- > 0;) DoSkillRemove(m_SkillInfoList[i].get());
}

void AbstractSkillSystem::Update(float time) {
    if (m_IsPause) return;
    // A skill released during this pass gets its first tick in the next one. A record emptied at a
    // lower index is dropped in this pass, one at the current or a higher index in the next.
    for (auto i = std::ssize(m_SkillInfoList); i-- > 0;) {
        // The copy keeps a skill that stops itself alive until its tick returns.
        if (const std::shared_ptr<ISkill> skill = m_SkillInfoList[i]->skill()) {
            skill->DoSkillUpdate(time);
        } else {
            m_SkillInfoList[i]->Recycle2Cache();
            m_SkillInfoList.erase(m_SkillInfoList.begin() + i);
        }
    }
}

void AbstractSkillSystem::DoSkillRemove(SkillInfo* info) {
    if (!info) return;
    info->SetSkillState(SkillState::kRemove);
    // The record lets go first, so that a hook which removes the skill again finds nothing to do.
    if (const std::shared_ptr<ISkill> skill = info->skill()) {
        info->SetSkill(nullptr);
        skill->DoSkillRemove();
        skill->SetSkillInfo(nullptr);
    }
}

}  // namespace Dorvi
