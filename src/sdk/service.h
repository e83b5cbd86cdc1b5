#pragma once

#include <concepts>
#include <memory>
#include <utility>

#include "engine/base/callback.h"

/// The outside services, one small interface each. Main thread only. An answer comes through a callback from the
/// frame loop, never from inside the call that asked.
namespace Sdk {

using Engine::Action;
using Engine::Callback;

/// The base of the interface `I` of one outside service. `I` declares `static std::unique_ptr<I> MakeDefault();`,
/// which its implementation in "sdk/local/" defines.
template <class I>
class Service : public Engine::Object {
public:
    /// The implementation in use. It is made on first use and, like a singleton, is not freed when the process ends.
    static I* S() {
        if (!s_Instance) s_Instance = I::MakeDefault().release();
        return s_Instance;
    }

    /// Puts a new `T` in its place: a vendor's binding, or a test's stand-in. It belongs before the first use.
    template <std::derived_from<I> T, class... Params>
    static T& Replace(Params&&... params) {
        T* replacement = new T(std::forward<Params>(params)...);
        delete std::exchange(s_Instance, replacement);
        return *replacement;
    }

private:
    static inline I* s_Instance = nullptr;
};

}  // namespace Sdk
