#pragma once

#include <utility>
#include <vector>

namespace Dorvi {

/// Empty lists that keep their capacity, for code that needs a scratch list every frame. Main thread only.
template <class T>
class ListPool {
public:
    static std::vector<T> Allocate() {
        if (m_CacheStack.empty()) return {};
        std::vector<T> list = std::move(m_CacheStack.back());
        m_CacheStack.pop_back();
        return list;
    }

    static void Recycle(std::vector<T>&& list) {
        list.clear();
        m_CacheStack.push_back(std::move(list));
    }

private:
    static inline std::vector<std::vector<T>> m_CacheStack;
};

}  // namespace Dorvi
