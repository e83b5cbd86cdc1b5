#pragma once

#include <memory>
#include <string>
#include <typeinfo>
#include <utility>

#include "core/base/run.h"
#include "engine/base/event.h"
#include "sdk/rewards/reply.h"

namespace Dorvi {

/// What the result adapters share whatever they carry: the way to the main thread, and the log.
class RichOXCallbackBase {
public:
    /// The request's label in the log.
    std::string operation;
    /// A failure that the caller recovers from, logged as a warning; every other failure is an error. 0 for none.
    int recoveredCode = 0;

protected:
    explicit RichOXCallbackBase(std::string label);

    void PostSuccess(Action deliver, const std::type_info& respondType) const;
    void PostFailure(Action deliver, int code, const std::string& msg) const;
};

/// The result adapter that each request of the rewards facade hands to the SDK. It takes the answer on any thread
/// and gives it to `callback` on the main one, where an exception is logged and keeps it from the later listeners.
template <class T>
class RichOXCallback final : public RichOXCallbackBase,
                             public Sdk::IReply<T>,
                             public std::enable_shared_from_this<RichOXCallback<T>> {
public:
    struct Respond {
        T result{};
        /// Whether the service answered with a result, even one that is `false`.
        bool success = false;
        int code = 0;
        std::string msg;
    };

    explicit RichOXCallback(std::string label) : RichOXCallbackBase(std::move(label)) {}

    void OnSuccess(T t) override {
        respond.result = std::move(t);
        respond.success = true;
        PostSuccess(Delivery(), typeid(Respond));
    }

    void OnFailed(int code, std::string msg) override {
        respond.success = false;
        respond.code = code;
        respond.msg = msg;
        PostFailure(Delivery(), code, msg);
    }

    Respond respond;
    Event<const Respond&> callback;

private:
    Action Delivery() {
        return [self = this->shared_from_this()] { self->callback(self->respond); };
    }
};

template <class T>
using OXRespond = typename RichOXCallback<T>::Respond;

/// Hears the answer to a request, success or failure: `{this, [this](const auto& respond) { ... }}`.
template <class T>
using OXHandler = Run<const OXRespond<T>&>;

/// The adapter for one request. The handlers hear the answer in this order, and either may be empty.
template <class T>
Sdk::Reply<T> OXRequest(std::string label, OXHandler<T> first, OXHandler<T> second = {}) {
    auto adapter = std::make_shared<RichOXCallback<T>>(std::move(label));
    adapter->callback.Add(std::move(first));
    adapter->callback.Add(std::move(second));
    return adapter;
}

/// A handler that passes the result of a success on to `use`, and ignores a failure.
template <class F>
auto IfSuccess(F use) {
    return [use = std::move(use)](const auto& respond) {
        if (respond.success) use(respond.result);
    };
}

}  // namespace Dorvi
