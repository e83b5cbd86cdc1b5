#pragma once

namespace Dorvi {

/// An object that an `ObjectPool` can keep.
class ICacheAble {
public:
    virtual ~ICacheAble() = default;

    /// Clears the object's state, whenever it is handed back.
    virtual void OnCacheReset() = 0;

    /// True exactly while the object waits in a pool.
    bool cacheFlag() const { return m_CacheFlag; }
    void SetCacheFlag(bool cached) { m_CacheFlag = cached; }

private:
    bool m_CacheFlag = false;
};

/// An object that knows the way back to its own pool.
class ICacheType {
public:
    virtual ~ICacheType() = default;
    virtual void Recycle2Cache() = 0;
};

/// A pool whose size an `ObjectPoolObserver` can watch.
class CountObserverAble {
public:
    virtual ~CountObserverAble() = default;
    virtual int currentCount() const = 0;
};

}  // namespace Dorvi
