#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "core/base/singleton.h"
#include "core/pools/cache_able.h"

namespace Dorvi {

/// The cache of spare `T` objects, which are `ICacheAble` and have a public constructor without arguments. An object
/// in use belongs to whoever holds its pointer, so one that the cache refuses, or that is never handed back, goes
/// with its last holder. Main thread only.
template <class T>
class ObjectPool final : public TSingleton<ObjectPool<T>>, public CountObserverAble {
public:
    /// Sets the cache limit and fills the cache up to `initCount` objects.
    void Init(int maxCount, int initCount) {
        if (maxCount > 0) initCount = std::min(initCount, maxCount);
        m_MaxCount = maxCount;
        while (currentCount() < initCount) Recycle(std::make_shared<T>());
    }

    /// A cached object, else a new one. Null only when a creation limit forbids making it.
    std::shared_ptr<T> Allocate() {
        std::shared_ptr<T> object;
        if (!m_CacheStack.empty()) {
            object = std::move(m_CacheStack.back());
            m_CacheStack.pop_back();
        } else if (m_MaxCreateCount == 0 || m_CreateCount < m_MaxCreateCount) {
            ++m_CreateCount;
            object = std::make_shared<T>();
        } else {
            return nullptr;
        }
        object->SetCacheFlag(false);
        return object;
    }

    /// Resets the object and keeps it for the next `Allocate`. False when it is null or already cached, and when the
    /// cache is full: it is then reset but not kept.
    bool Recycle(std::shared_ptr<T> object) {
        if (!object || object->cacheFlag()) return false;
        const bool hasRoom = m_MaxCount <= 0 || currentCount() < m_MaxCount;
        object->SetCacheFlag(hasRoom);
        object->OnCacheReset();
        if (hasRoom) m_CacheStack.push_back(std::move(object));
        return hasRoom;
    }

    int currentCount() const override { return static_cast<int>(m_CacheStack.size()); }

    /// How many objects may wait in the cache; 0 or less for any number.
    int maxCacheCount() const { return m_MaxCount; }
    void SetMaxCacheCount(int count) {
        m_MaxCount = count;
        if (count > 0 && currentCount() > count) m_CacheStack.resize(count);
    }

    /// How many objects `Allocate` may ever make; 0 for any number, negative for none.
    int maxCreateCount() const { return m_MaxCreateCount; }
    void SetMaxCreateCount(int count) { m_MaxCreateCount = count; }

private:
    int m_MaxCount = 0;
    std::vector<std::shared_ptr<T>> m_CacheStack;
    int m_CreateCount = 0;
    int m_MaxCreateCount = 0;
};

/// A base for a class that hands itself back to its own pool: `class Loader : public Pooled<Loader>`.
template <class T>
class Pooled : public ICacheAble, public ICacheType, public std::enable_shared_from_this<T> {
public:
    /// When the cache is full and nobody else holds the object, it is gone on return.
    void Recycle2Cache() override { ObjectPool<T>::S()->Recycle(this->shared_from_this()); }
};

}  // namespace Dorvi
