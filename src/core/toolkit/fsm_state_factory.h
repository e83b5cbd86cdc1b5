#pragma once

#include <functional>
#include <map>
#include <memory>
#include <utility>

#include "core/base/log.h"
#include "core/toolkit/fsm_state.h"

namespace Dorvi {

/// Makes states by key, and keeps each for the next request unless told always to make a new one.
template <class T>
class FSMStateFactory {
public:
    using State = std::shared_ptr<FSMState<T>>;
    using StateCreator = std::function<State()>;

    explicit FSMStateFactory(bool alwaysCreate) : m_AlwaysCreate(alwaysCreate) {}

    /// A second creator for a key replaces the first.
    void RegisterCreator(IntKey auto key, StateCreator creator) {
        if (!creator) return Log::e("Can not register null State Creator.");
        m_CreatorMap[static_cast<int>(key)] = std::move(creator);
    }

    void UnRegisterCreator(IntKey auto key) { m_CreatorMap.erase(static_cast<int>(key)); }

    /// Caches a ready state. The first one of a key stays.
    void RegisterState(IntKey auto key, State state) {
        if (state) m_StateCache.emplace(static_cast<int>(key), std::move(state));
    }

    State GetStateFromCache(IntKey auto key) const {
        const auto found = m_StateCache.find(static_cast<int>(key));
        return found != m_StateCache.end() ? found->second : nullptr;
    }

    /// With `forceCreate` the state is new and the cache is left alone. Null for a key without a creator.
    State GetState(IntKey auto key, bool forceCreate = false) {
        const bool useCache = !forceCreate && !m_AlwaysCreate;
        if (State cached = useCache ? GetStateFromCache(key) : nullptr) return cached;

        const auto creator = m_CreatorMap.find(static_cast<int>(key));
        if (creator == m_CreatorMap.end()) {
            if (!m_CreatorMap.empty()) Log::w("Not Find State Creator For: {0}", key);
            return nullptr;
        }
        State state = creator->second();
        if (useCache) RegisterState(key, state);
        return state;
    }

private:
    bool m_AlwaysCreate;
    std::map<int, State> m_StateCache;
    std::map<int, StateCreator> m_CreatorMap;
};

}  // namespace Dorvi
