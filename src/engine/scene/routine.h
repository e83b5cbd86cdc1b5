#pragma once

#include <coroutine>
#include <exception>
#include <utility>

namespace Engine {

/// What a routine waits for. Made by `NextFrame`, `EndOfFrame`, `WaitSeconds` and `WaitRealSeconds`.
struct Wait {
    enum class Kind { NextFrame, EndOfFrame, GameTime, RealTime };

    Kind kind = Kind::NextFrame;
    double until = 0;
};

Wait NextFrame();
/// Resumes after the late hooks and the layout of this frame, when a capture shows what the player will see.
Wait EndOfFrame();
Wait WaitSeconds(float seconds);
Wait WaitRealSeconds(float seconds);

/// A coroutine that runs a little each frame. It may `co_await` a `Wait`, or another routine to run it to its end.
///
/// A routine does nothing until it is stepped: hand it to `Component::StartRoutine`, or call `Step` once a frame.
/// Its parameters must be values or `Ref`s, never references, and it must not be a capturing lambda.
class Routine {
public:
    struct promise_type;

    Routine() = default;
    Routine(Routine&& other) noexcept : m_Handle(std::exchange(other.m_Handle, nullptr)) {}
    Routine& operator=(Routine other) noexcept {
        std::swap(m_Handle, other.m_Handle);
        return *this;
    }
    ~Routine();

    /// Runs up to the next wait, unless the current one is not over. False once the routine has ended. An
    /// exception ends the routine and reaches the caller. The routine must not be destroyed during its own step.
    bool Step();

    bool done() const { return !m_Handle || m_Handle.done(); }
    bool waitsForEndOfFrame() const;

private:
    using Handle = std::coroutine_handle<promise_type>;

    /// The wait for a routine that was started by another.
    struct InnerAwaiter {
        bool await_ready() const;
        void await_suspend(Handle) const noexcept {}
        void await_resume() const;

        promise_type* outer;
    };

    explicit Routine(Handle handle) : m_Handle(handle) {}
    void Advance();
    void RethrowFailure() const;

    Handle m_Handle;
};

struct Routine::promise_type {
    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { failure = std::current_exception(); }

    std::suspend_always await_transform(Wait next) {
        wait = next;
        return {};
    }
    InnerAwaiter await_transform(Routine&& next) {
        inner = std::move(next);
        return {this};
    }

    Wait wait;
    Routine inner;
    std::exception_ptr failure;
};

/// Names a routine that a component runs. The default names none.
enum class RoutineId : unsigned long long {};

}  // namespace Engine
