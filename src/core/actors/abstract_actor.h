#pragma once

#include <functional>
#include <memory>
#include <typeinfo>
#include <utility>
#include <vector>

#include "core/actors/com.h"
#include "engine/scene/node.h"

namespace Dorvi {

class EventSystem;

/// A behaviour put together from components, to which it passes its own life cycle, the latest added first. Hooks
/// may add and remove components. A plain component stays in memory as long as its actor, even once it is removed.
class AbstractActor : public Component {
public:
    /// A second component of the same class is refused with a warning.
    void AddCom(std::unique_ptr<AbstractCom> com);
    void AddCom(AbstractMonoCom* com);

    /// Gives the new component even when it was refused.
    template <class T>
    T* AddCom() {
        auto com = std::make_unique<T>();
        T* added = com.get();
        AddCom(std::move(com));
        return added;
    }

    template <class T>
    T* AddMonoCom() {
        T* com = &node().AddComponent<T>();
        AddCom(com);
        return com;
    }

    /// The component of exactly that class.
    ICom* GetCom(const std::type_info& type) const;

    /// The latest component that is a `T`.
    template <class T>
    T* GetCom() const {
        for (auto entry = m_ComponentList.rbegin(); entry != m_ComponentList.rend(); ++entry) {
            if (T* match = dynamic_cast<T*>(entry->com.Get())) return match;
        }
        return nullptr;
    }

    void RemoveCom(ICom* com);

    template <class T>
    void RemoveCom() {
        RemoveCom(dynamic_cast<ICom*>(GetCom<T>()));
    }

    void ProcessAllCom(const std::function<void(ICom&)>& action);

    /// A bus of the actor's own.
    EventSystem* eventSystem();

protected:
    /// The place to add components: they are woken right after it.
    virtual void OnActorAwake() {}
    virtual void OnActorStart() {}
    virtual void OnActorDestroy() {}
    virtual void OnAddCom(ICom& /*com*/) {}
    virtual void OnRemoveCom(ICom& /*com*/) {}

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnDestroy() override;

private:
    enum class Stage { Attached, Awake, Started };

    struct Entry {
        Ref<ICom> com;
        Stage stage = Stage::Attached;
    };

    void Attach(ICom& com, const Object& whole);
    Entry* EntryOf(const ICom* com);
    void CatchUp(ICom& com, Stage stage);
    void AdvanceAll(Stage stage);
    void UpdateAll(void (ICom::*hook)(float));

    std::vector<std::unique_ptr<AbstractCom>> m_OwnedComs;
    std::vector<Entry> m_ComponentList;
    std::vector<ICom*> m_UpdateComList;  ///< The plain components, in ascending order.
    std::vector<ICom*> m_Updating;       ///< The copy of that list which a frame walks.
    bool m_HasAwake = false;
    bool m_HasStart = false;
    std::shared_ptr<EventSystem> m_EventSystem;
};

}  // namespace Dorvi
