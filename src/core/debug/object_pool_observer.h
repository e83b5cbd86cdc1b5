#pragma once

#include <string>
#include <vector>

#include "core/engine_names.h"
#include "core/pools/cache_able.h"
#include "engine/scene/component.h"

namespace Dorvi {

/// Keeps the sizes of some pools at hand, for inspection.
class ObjectPoolObserver final : public Component {
public:
    /// The pool must outlive the observer, as every `ObjectPool` does.
    void AddObserverObject(std::string name, const CountObserverAble& pool);

    /// Reads every count anew.
    void UpdateState();

    /// The two lists go index for index.
    const std::vector<std::string>& poolTypes() const { return m_PoolTypeArray; }
    const std::vector<int>& poolCounts() const { return m_PoolCount; }

private:
    std::vector<std::string> m_PoolTypeArray;
    std::vector<int> m_PoolCount;
    std::vector<const CountObserverAble*> m_ObserverObjectList;
};

}  // namespace Dorvi
