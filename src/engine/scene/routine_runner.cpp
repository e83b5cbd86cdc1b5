/*
 * Keeps the routines of all components in one list and steps them in the order they were started.
 * `Start` takes the first step at once, and two passes per frame share out the rest by what each
 * routine waits for. Ending or stopping only clears the owner, so an entry stays in place until
 * `FreeEnded` removes it.
 */
#include "engine/scene/routine_runner.h"

#include <list>

#include "engine/base/guard.h"
#include "engine/scene/component.h"
#include "engine/scene/time.h"

namespace Engine::RoutineRunner {
namespace {

struct Entry {
    RoutineId id;
    /// Null once the routine has ended or was stopped.
    Ref<Component> owner;
    Routine routine;
    int64_t lastStepFrame = 0;
};

/// A list, because a running routine may start others.
std::list<Entry>& Entries() {
    static auto* entries = new std::list<Entry>;
    return *entries;
}

void Step(Entry& entry) {
    entry.lastStepFrame = Time::frameCount();
    Guarded([&] { entry.routine.Step(); });
    if (entry.routine.done()) entry.owner = nullptr;
}

bool MayRun(const Entry& entry) {
    return entry.owner && !entry.owner->isDestroyed();
}

}  // namespace

RoutineId Start(Component& owner, Routine routine) {
    static unsigned long long s_LastId = 0;
    Entry& entry = Entries().emplace_back(Entry{RoutineId{++s_LastId}, owner, std::move(routine)});
    Step(entry);
    return entry.id;
}

void Stop(const Component& owner, RoutineId id) {
    for (Entry& entry : Entries()) {
        if (entry.id == id && entry.owner == &owner) entry.owner = nullptr;
    }
}

void StopAll(const Component& owner) {
    for (Entry& entry : Entries()) {
        if (entry.owner == &owner) entry.owner = nullptr;
    }
}

void StepFrame() {
    for (Entry& entry : Entries()) {
        // A routine started during this loop joins the end of the list after its first step, and
        // would otherwise be stepped twice in one frame.
        if (entry.lastStepFrame == Time::frameCount()) continue;
        if (MayRun(entry) && !entry.routine.waitsForEndOfFrame()) Step(entry);
    }
}

void StepEndOfFrame() {
    auto entry = Entries().begin();
    // The count is taken first, so a routine started in this pass waits for a later one.
    for (size_t left = Entries().size(); left > 0; --left, ++entry) {
        if (MayRun(*entry) && entry->routine.waitsForEndOfFrame()) Step(*entry);
    }
}

void FreeEnded() {
    // Taken out first: the destructors of a routine's locals may start or stop others.
    std::list<Entry> ended;
    for (auto next = Entries().begin(); next != Entries().end();) {
        // Advanced before the splice, after which `entry` belongs to the other list.
        const auto entry = next++;
        if (!entry->owner) ended.splice(ended.end(), Entries(), entry);
    }
}

}  // namespace Engine::RoutineRunner
