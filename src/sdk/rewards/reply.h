#pragma once

#include <memory>
#include <string>

namespace Sdk {

/// Takes the one answer to a request of the rewards service. A vendor's SDK may give it on any thread.
template <class T>
class IReply {
public:
    virtual ~IReply() = default;

    virtual void OnSuccess(T t) = 0;
    virtual void OnFailed(int code, std::string msg) = 0;
};

/// The service keeps it until it has answered. Null when nobody wants to know.
template <class T>
using Reply = std::shared_ptr<IReply<T>>;

}  // namespace Sdk
