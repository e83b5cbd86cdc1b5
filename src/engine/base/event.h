#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/base/callback.h"

namespace Engine {

/// A list of listeners, called in the order they were added.
///
/// Listeners may do anything to the event while it fires, even destroy it. One that is removed meanwhile is not
/// called; one that is added meanwhile waits for the next time. An exception ends the firing and reaches the caller.
template <class... Params>
class Event {
public:
    using Listener = Callback<void(Params...)>;

    Event() = default;
    Event(Event&&) noexcept = default;
    Event& operator=(Event&& other) noexcept {
        Clear();
        m_List = std::move(other.m_List);
        return *this;
    }
    ~Event() { Clear(); }

    void Add(Listener listener) {
        if (!listener) return;
        if (!m_List) m_List = std::make_shared<List>();
        m_List->Compact();
        m_List->listeners.push_back(std::move(listener));
    }
    template <class Owner, class F>
    void Add(Owner* owner, F function) {
        Add(Listener(owner, std::move(function)));
    }

    /// Removes the first equal listener; false when there is none.
    bool Remove(const Listener& listener) {
        Listener* found = Find(listener);
        if (found) *found = nullptr;
        return found != nullptr;
    }
    template <class Owner, class Method>
    bool Remove(Owner* owner, Method method) {
        return Remove(Listener(owner, method));
    }

    void RemoveOwnedBy(const Object& owner) {
        if (!m_List) return;
        for (Listener& listener : m_List->listeners) {
            if (listener.owner() == owner.id()) listener = nullptr;
        }
    }

    void Clear() {
        if (!m_List) return;
        for (Listener& listener : m_List->listeners) listener = nullptr;
    }

    bool Contains(const Listener& listener) const { return Find(listener) != nullptr; }

    bool empty() const {
        if (!m_List) return true;
        for (const Listener& listener : m_List->listeners) {
            if (listener) return false;
        }
        return true;
    }

    void operator()(Params... params) const {
        ForEach([&](const Listener& listener) { listener(params...); });
    }

    /// Hands `visit` each listener that a firing would call, for callers that guard every call by itself.
    template <class Visit>
    void ForEach(Visit visit) const {
        if (!m_List) return;
        const Walk walk(m_List);
        for (size_t i = 0, count = walk.list->listeners.size(); i < count; ++i) {
            if (const Listener listener = walk.list->listeners[i]) visit(listener);
        }
    }

private:
    struct List {
        void Compact() {
            if (walkers == 0) std::erase_if(listeners, [](const Listener& listener) { return !listener; });
        }

        std::vector<Listener> listeners;
        int walkers = 0;
    };

    /// Keeps the list alive and its indexes steady.
    struct Walk {
        explicit Walk(std::shared_ptr<List> walked) : list(std::move(walked)) { ++list->walkers; }
        ~Walk() { --list->walkers; }

        std::shared_ptr<List> list;
    };

    Listener* Find(const Listener& wanted) const {
        if (!m_List || wanted.empty()) return nullptr;
        for (Listener& listener : m_List->listeners) {
            if (listener == wanted) return &listener;
        }
        return nullptr;
    }

    std::shared_ptr<List> m_List;
};

}  // namespace Engine
