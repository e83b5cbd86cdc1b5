/*
 * Keeps an actor's components in one list and takes each through attached, awake and started,
 * whether it was added before or after the actor's own hooks ran. Both AddCom overloads end in
 * Attach, which brings a late component up to date at once; earlier ones wait for AdvanceAll.
 * Plain components also stand in a second list, sorted by order, which serves the frame hooks.
 * Both lists are walked over copies, because a hook may change them.
 */
#include "core/actors/abstract_actor.h"

#include <algorithm>

#include "core/events/event_system.h"
#include "core/pools/object_pool.h"
#include "engine/scene/time.h"

namespace Dorvi {

void AbstractActor::AddCom(std::unique_ptr<AbstractCom> com) {
    if (!com) return;
    // Ownership is taken before Attach can refuse the component, so the pointer that the template
    // AddCom returns stays valid even then.
    AbstractCom& owned = *m_OwnedComs.emplace_back(std::move(com));
    Attach(owned, owned);
}

void AbstractActor::AddCom(AbstractMonoCom* com) {
    if (com) Attach(*com, *com);
}

ICom* AbstractActor::GetCom(const std::type_info& type) const {
    for (const Entry& entry : m_ComponentList) {
        // The entry of a destroyed behaviour is empty and is skipped, so another of its class can
        // be attached.
        if (ICom* com = entry.com; com && typeid(*com) == type) return com;
    }
    return nullptr;
}

void AbstractActor::RemoveCom(ICom* com) {
    // The entry goes first, so a hook below that removes the same component again finds nothing
    // and returns.
    if (!com || std::erase_if(m_ComponentList, [com](const Entry& entry) { return entry.com == com; }) == 0) return;
    std::erase(m_UpdateComList, com);
    OnRemoveCom(*com);
    com->DestroyCom();
}

void AbstractActor::ProcessAllCom(const std::function<void(ICom&)>& action) {
    const std::vector<Entry> entries(m_ComponentList.rbegin(), m_ComponentList.rend());
    for (const Entry& entry : entries) {
        // Skips a component that an earlier action has removed.
        if (entry.com && EntryOf(entry.com)) action(*entry.com);
    }
}

EventSystem* AbstractActor::eventSystem() {
    if (!m_EventSystem) m_EventSystem = ObjectPool<EventSystem>::S()->Allocate();
    return m_EventSystem.get();
}

void AbstractActor::OnCreate() {
    // The size is read anew on each pass, since OnAddCom may put further behaviours on the node.
    for (size_t i = 0; i < node().components().size(); ++i) {
        auto* com = dynamic_cast<AbstractMonoCom*>(node().components()[i].get());
        if (com && !EntryOf(com)) AddCom(com);
    }
    OnActorAwake();
    AdvanceAll(Stage::Awake);
    // Set only after the rounds, so a component added by an awake hook waits for the next round.
    m_HasAwake = true;
}

void AbstractActor::OnStart() {
    OnActorStart();
    AdvanceAll(Stage::Started);
    m_HasStart = true;
}

void AbstractActor::OnUpdate() {
    UpdateAll(&ICom::OnComUpdate);
}

void AbstractActor::OnLateUpdate() {
    UpdateAll(&ICom::OnComLateUpdate);
}

void AbstractActor::OnDestroy() {
    ProcessAllCom([](ICom& com) { com.DestroyCom(); });
    m_ComponentList.clear();
    m_UpdateComList.clear();
    OnActorDestroy();
}

void AbstractActor::Attach(ICom& com, const Object& whole) {
    if (GetCom(typeid(com))) return Log::w("Already Add Component:{0}", node().name());
    m_ComponentList.push_back({Ref<ICom>(&com, whole)});
    if (dynamic_cast<AbstractCom*>(&com)) {
        // Equal orders keep the sequence of adding: 100 joins 0, 100, 9999 behind the first 100,
        // and the backward walk updates it before that one.
        m_UpdateComList.insert(std::ranges::upper_bound(m_UpdateComList, com.comOrder(), {}, &ICom::comOrder), &com);
    }
    OnAddCom(com);
    if (m_HasAwake) CatchUp(com, m_HasStart ? Stage::Started : Stage::Awake);
}

AbstractActor::Entry* AbstractActor::EntryOf(const ICom* com) {
    const auto found = std::ranges::find(m_ComponentList, com, [](const Entry& entry) { return entry.com.Get(); });
    return found != m_ComponentList.end() ? &*found : nullptr;
}

void AbstractActor::CatchUp(ICom& com, Stage stage) {
    // The entry is looked up anew after each hook, which may have changed the list.
    for (Entry* entry; (entry = EntryOf(&com)) && entry->stage < stage;) {
        if (entry->stage == Stage::Attached) {
            // Written before the hook, which may change the list and leave `entry` dangling.
            entry->stage = Stage::Awake;
            com.AwakeCom(*this);
        } else {
            entry->stage = Stage::Started;
            com.OnComStart();
        }
    }
}

void AbstractActor::AdvanceAll(Stage stage) {
    // A further round reaches the components that the hooks have added.
    while (std::ranges::any_of(m_ComponentList,
                               [stage](const Entry& entry) { return entry.com && entry.stage < stage; })) {
        ProcessAllCom([this, stage](ICom& com) { CatchUp(com, stage); });
    }
}

void AbstractActor::UpdateAll(void (ICom::*hook)(float)) {
    m_Updating.assign(m_UpdateComList.rbegin(), m_UpdateComList.rend());
    for (ICom* com : m_Updating) {
        // A component removed during this walk is still in the copy and in memory, but its actor
        // is null.
        if (com->actor()) (com->*hook)(Time::deltaTime());
    }
}

}  // namespace Dorvi
