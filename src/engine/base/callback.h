#pragma once

#include <atomic>
#include <cstddef>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "engine/base/object.h"

namespace Engine {

/// What all callbacks share whatever their signature: one counted target and its owner.
class CallbackBase {
public:
    CallbackBase(const CallbackBase& other) noexcept;
    CallbackBase(CallbackBase&& other) noexcept : m_Target(std::exchange(other.m_Target, nullptr)) {}
    CallbackBase& operator=(const CallbackBase& other) noexcept;
    CallbackBase& operator=(CallbackBase&& other) noexcept;
    ~CallbackBase();

    /// Whether a call would reach anything: there is a target, and its owner, if it has one, still exists.
    explicit operator bool() const { return m_Target && (!m_Target->owner || Object::Exists(m_Target->owner)); }
    /// Whether there never was a target, as opposed to one whose owner has gone.
    bool empty() const { return !m_Target; }
    ObjectId owner() const { return m_Target ? m_Target->owner : ObjectId{}; }

protected:
    struct Target {
        virtual ~Target() = default;
        /// Asked only of a target of the same class and owner.
        virtual bool Equals(const Target&) const { return false; }

        ObjectId owner;
        std::atomic<int> users{1};
    };

    CallbackBase() = default;
    CallbackBase(Target* target, const Object* owner);

    bool Equals(const CallbackBase& other) const;
    Target* target() const { return m_Target; }

private:
    Target* m_Target = nullptr;
};

template <class Signature>
class Callback;

/// A function to call later, which may have an owner: `{this, &Panel::OnClick}`, `{this, [this] { ... }}`, or a
/// bare lambda that captures nothing mortal.
///
/// Calling an empty callback, or one whose owner is gone, does nothing and gives a default result. A callback may
/// be overwritten or destroyed by its own call. Two callbacks are equal when they name the same method of the same
/// object or the same plain function, or when one is a copy of the other.
template <class Result, class... Params>
class Callback<Result(Params...)> : public CallbackBase {
    template <class F>
    static constexpr bool kFits = std::is_invocable_r_v<Result, F&, Params...> && !std::is_member_pointer_v<F>;

public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class F>
    requires(!std::is_same_v<F, Callback> && kFits<F>) Callback(F function)
        : Callback(static_cast<const Object*>(nullptr), std::move(function)) {}

    template <class F>
    requires kFits<F> Callback(const Object* owner, F function)
        : CallbackBase(new FunctionTarget<F>(std::move(function)), owner) {}

    template <class Owner, class Method, class Class>
    requires std::is_invocable_r_v<Result, Method Class::*, Owner*, Params...> Callback(Owner* owner,
                                                                                        Method Class::*method)
        : CallbackBase(new FunctionTarget<BoundMethod<Class, Method>>({owner, method}), owner) {}

    Result operator()(Params... params) const {
        if (!*this) return Result();
        const Callback running = *this;
        return static_cast<Callable*>(running.target())->Call(std::forward<Params>(params)...);
    }

    bool operator==(const Callback& other) const { return Equals(other); }

private:
    struct Callable : Target {
        virtual Result Call(Params... params) = 0;
    };

    template <class Class, class Method>
    struct BoundMethod {
        using Comparable = void;
        decltype(auto) operator()(Params... params) const { return (object->*method)(std::forward<Params>(params)...); }
        bool operator==(const BoundMethod&) const = default;

        Class* object;
        Method Class::*method;
    };

    template <class F>
    struct FunctionTarget final : Callable {
        explicit FunctionTarget(F f) : function(std::move(f)) {}

        Result Call(Params... params) override {
            return static_cast<Result>(function(std::forward<Params>(params)...));
        }
        bool Equals([[maybe_unused]] const Target& other) const override {
            if constexpr (std::is_pointer_v<F> || requires { typename F::Comparable; }) {
                return function == static_cast<const FunctionTarget&>(other).function;
            } else {
                return false;
            }
        }

        F function;
    };
};

using Action = Callback<void()>;

}  // namespace Engine
