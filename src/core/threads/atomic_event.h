#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "core/engine_names.h"
#include "engine/base/callback.h"

namespace Dorvi {

/// A list of listeners, called in the order they were added, that any thread may add to and remove from while the
/// main thread fires it. Each change builds a new list and puts it in place of the old one in one atomic exchange,
/// so a firing walks a list that nobody changes and holds no lock while it calls. Changes take turns, since each
/// copies the list, which suits a few listeners that come and go now and then: `Event` stays the one for everything
/// else.
///
/// Fire it on the main thread only: the lists that changes replace are freed there between firings, and only there
/// can the owners of listeners be asked whether they still exist. Listeners whose owner has gone are skipped, and
/// dropped at a later firing. Listeners may add and remove listeners while it fires, but not destroy it. One that is
/// removed meanwhile is not called, unless its call has already begun on the main thread; one that is added
/// meanwhile waits for the next firing. An exception ends the firing and reaches the caller.
template <class... Params>
class AtomicEvent {
public:
    using Listener = Callback<void(Params...)>;

    AtomicEvent() = default;
    AtomicEvent(const AtomicEvent&) = delete;
    AtomicEvent& operator=(const AtomicEvent&) = delete;
    ~AtomicEvent() {
        const std::unique_ptr<const Entries> list(m_List.load());
        if (list) {
            for (const Entry* entry : *list) delete entry;
        }
    }

    void Add(Listener listener) {
        if (listener.empty()) return;
        const std::lock_guard lock(m_Changing);
        Entries next = current();
        next.push_back(new Entry(std::move(listener)));
        Publish(std::move(next));
    }
    template <class Owner, class F>
    void Add(Owner* owner, F function) {
        Add(Listener(owner, std::move(function)));
    }

    /// Removes the first equal listener; false when there is none.
    bool Remove(const Listener& listener) {
        if (listener.empty()) return false;
        const std::lock_guard lock(m_Changing);
        return Drop(
            [&, found = false](const Entry& entry) mutable { return !found && (found = entry.listener == listener); });
    }
    template <class Owner, class Method>
    bool Remove(Owner* owner, Method method) {
        return Remove(Listener(owner, method));
    }

    void operator()(Params... params) {
        if (m_Depth == 0) Tidy();
        const Entries* list = m_List.load();
        if (!list) return;
        const Depth depth(m_Depth);
        for (const Entry* entry : *list) {
            if (entry->removed.load()) continue;
            if (!entry->listener) {
                m_HasGone = true;
                continue;
            }
            entry->listener(params...);
        }
    }

private:
    struct Entry {
        explicit Entry(Listener listener) : listener(std::move(listener)) {}

        const Listener listener;
        /// Tells a firing that walks an older list to pass over it.
        mutable std::atomic<bool> removed = false;
    };
    /// The current list never holds a removed entry.
    using Entries = std::vector<const Entry*>;

    struct Depth {
        explicit Depth(int& count) : count(++count) {}
        ~Depth() { --count; }
        int& count;
    };

    /// While the lock is held.
    Entries current() const {
        const Entries* list = m_List.load();
        return list ? *list : Entries();
    }

    /// While the lock is held. Takes out the entries that `drop` picks, asked in order; false when it picks none.
    template <class Pick>
    bool Drop(Pick drop) {
        Entries next;
        Entries dropped;
        if (const Entries* list = m_List.load()) {
            for (const Entry* entry : *list) (drop(*entry) ? dropped : next).push_back(entry);
        }
        if (dropped.empty()) return false;
        for (const Entry* entry : dropped) {
            entry->removed.store(true);
            m_Removed.emplace_back(entry);
        }
        Publish(std::move(next));
        return true;
    }

    /// While the lock is held. The old list may be in a firing's hands: it waits for `Tidy`.
    void Publish(Entries next) {
        const Entries* old = m_List.exchange(new Entries(std::move(next)));
        if (old) m_Retired.emplace_back(old);
    }

    /// On the main thread, outside any firing, so that no old list nor removed entry is being walked.
    void Tidy() {
        std::vector<std::unique_ptr<const Entries>> retired;
        std::vector<std::unique_ptr<const Entry>> removed;
        {
            const std::lock_guard lock(m_Changing);
            if (std::exchange(m_HasGone, false)) Drop([](const Entry& entry) { return !entry.listener; });
            retired.swap(m_Retired);
            removed.swap(m_Removed);
        }
    }

    std::atomic<const Entries*> m_List = nullptr;
    /// Orders the changes, which each copy the current list.
    std::mutex m_Changing;
    std::vector<std::unique_ptr<const Entries>> m_Retired;
    std::vector<std::unique_ptr<const Entry>> m_Removed;
    /// The main thread's own.
    int m_Depth = 0;
    bool m_HasGone = false;
};

}  // namespace Dorvi
