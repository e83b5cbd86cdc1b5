/*
 * Decides when a coroutine may go on, and resumes it. `Step` calls `Advance`, which drives the
 * nested routine first and resumes this one once that has ended and its own wait is over. An
 * exception stays in the promise until `RethrowFailure` hands it to the caller of `Step` or to the
 * awaiting routine.
 */
#include "engine/scene/routine.h"

#include "engine/scene/time.h"

namespace Engine {
namespace {

bool IsOver(const Wait& wait) {
    switch (wait.kind) {
        case Wait::Kind::GameTime: return Time::time() >= wait.until;
        case Wait::Kind::RealTime: return Time::unscaledTime() >= wait.until;
        // The other kinds are over at the next step; the runner picks the part of the frame by
        // `waitsForEndOfFrame`.
        default: return true;
    }
}

}  // namespace

Wait NextFrame() {
    return {Wait::Kind::NextFrame};
}

Wait EndOfFrame() {
    return {Wait::Kind::EndOfFrame};
}

Wait WaitSeconds(float seconds) {
    return {Wait::Kind::GameTime, Time::time() + seconds};
}

Wait WaitRealSeconds(float seconds) {
    return {Wait::Kind::RealTime, Time::unscaledTime() + seconds};
}

Routine::~Routine() {
    if (m_Handle) m_Handle.destroy();
}

bool Routine::Step() {
    if (done()) return false;
    const Handle handle = m_Handle;
    Advance();
    RethrowFailure();
    return !handle.done();
}

bool Routine::waitsForEndOfFrame() const {
    if (done()) return false;
    const promise_type& promise = m_Handle.promise();
    return promise.inner.done() ? promise.wait.kind == Wait::Kind::EndOfFrame : promise.inner.waitsForEndOfFrame();
}

void Routine::Advance() {
    if (done()) return;
    promise_type& promise = m_Handle.promise();
    promise.inner.Advance();
    if (!promise.inner.done() || !IsOver(promise.wait)) return;
    promise.wait = {};
    m_Handle.resume();
}

void Routine::RethrowFailure() const {
    if (m_Handle && m_Handle.promise().failure) std::rethrow_exception(m_Handle.promise().failure);
}

bool Routine::InnerAwaiter::await_ready() const {
    outer->inner.Advance();
    return outer->inner.done();
}

void Routine::InnerAwaiter::await_resume() const {
    // Moving it out leaves `inner` empty, which counts as done, and frees the finished routine
    // even when its failure is rethrown.
    const Routine finished = std::move(outer->inner);
    finished.RethrowFailure();
}

}  // namespace Engine
