#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Dorvi {

/// Owns the scene handlers of one kind, by their names.
template <class Handler>
class SceneHandlerMap {
public:
    template <class... Params>
    void Add(const std::string& key, const Params&... params) {
        m_Handlers.emplace(key, std::make_shared<Handler>(key, params...));
    }

    Handler* Find(std::string_view key) const {
        const auto found = m_Handlers.find(key);
        return found == m_Handlers.end() ? nullptr : found->second.get();
    }

    std::vector<Handler*> All() const {
        std::vector<Handler*> all;
        all.reserve(m_Handlers.size());
        for (const auto& [key, handler] : m_Handlers) all.push_back(handler.get());
        return all;
    }

private:
    /// Shared pointers, because they can be destroyed where `Handler` is only declared.
    std::map<std::string, std::shared_ptr<Handler>, std::less<>> m_Handlers;
};

}  // namespace Dorvi
