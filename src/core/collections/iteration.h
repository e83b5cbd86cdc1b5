#pragma once

#include <functional>
#include <memory>

namespace Dorvi {

/// Walks a collection once. The collection must not change meanwhile.
template <class T>
class Iterator {
public:
    virtual ~Iterator() = default;
    virtual bool HasNext() const = 0;
    /// The default value once nothing is left.
    virtual T Next() = 0;
};

template <class T>
class Iteratable {
public:
    virtual ~Iteratable() = default;
    virtual std::unique_ptr<Dorvi::Iterator<T>> Iterator() const = 0;
};

template <class T>
class IListVisitor {
public:
    virtual ~IListVisitor() = default;
    virtual void Visit(const T& data) = 0;
};

template <class T>
using ListVisitorDelegate = std::function<void(const T&)>;

/// A list that shows its elements to a visitor, from head to tail.
template <class T>
class ISCList {
public:
    virtual ~ISCList() = default;
    virtual void Accept(IListVisitor<T>& visitor) const = 0;
    virtual void Accept(const ListVisitorDelegate<T>& visitor) const = 0;
};

}  // namespace Dorvi
