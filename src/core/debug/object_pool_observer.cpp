/*
 * Keeps names, counts and pools in three lists that grow together, so `UpdateState` can overwrite
 * the counts in place, index for index.
 */
#include "core/debug/object_pool_observer.h"

#include <algorithm>

namespace Dorvi {

void ObjectPoolObserver::AddObserverObject(std::string name, const CountObserverAble& pool) {
    m_PoolTypeArray.push_back(std::move(name));
    m_PoolCount.push_back(pool.currentCount());
    m_ObserverObjectList.push_back(&pool);
}

void ObjectPoolObserver::UpdateState() {
    std::ranges::transform(m_ObserverObjectList, m_PoolCount.begin(), &CountObserverAble::currentCount);
}

}  // namespace Dorvi
