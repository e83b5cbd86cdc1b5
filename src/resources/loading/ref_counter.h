#pragma once

namespace Dorvi {

/// Something that counts its holders.
class IRefCounter {
public:
    virtual ~IRefCounter() = default;

    virtual int refCount() const = 0;
    virtual void AddRef() = 0;
    virtual void SubRef() = 0;
};

/// A count that reports its fall from one to zero. It owns nothing.
class RefCounter : public IRefCounter {
public:
    int refCount() const final { return m_RefCount; }
    void AddRef() final { ++m_RefCount; }
    void SubRef() final {
        if (m_RefCount-- == 1) OnZeroRef();
    }

protected:
    virtual void OnZeroRef() {}
    void ResetRefCount() { m_RefCount = 0; }

private:
    int m_RefCount = 0;
};

}  // namespace Dorvi
