#pragma once

#include <memory>
#include <utility>

#include "core/collections/iteration.h"

namespace Dorvi {

template <class T>
struct ListNode {
    T Data;
    std::unique_ptr<ListNode> Next;
};

/// A singly linked list. Whatever concerns the tail walks the whole list.
template <class T>
class SCLinkedList final : public ISCList<T>, public Iteratable<T> {
public:
    /// Unlinks node by node, since a long chain of destructors would overflow the stack.
    ~SCLinkedList() override {
        while (m_HeadNode) RemoveHead();
    }

    bool IsEmpty() const { return !m_HeadNode; }
    ListNode<T>* HeadNode() const { return m_HeadNode.get(); }
    ListNode<T>* TailNode() const {
        ListNode<T>* node = HeadNode();
        while (node && node->Next) node = node->Next.get();
        return node;
    }

    /// The default value when the list is empty.
    T HeadData() const { return IsEmpty() ? T() : HeadNode()->Data; }
    T TailData() const { return IsEmpty() ? T() : TailNode()->Data; }

    void InsertHead(T data) { InsertAt(m_HeadNode, std::move(data)); }
    void InsertTail(T data) { InsertAt(IsEmpty() ? m_HeadNode : TailNode()->Next, std::move(data)); }

    void RemoveHead() { RemoveAt(0); }

    /// An index below 0 counts as 0. False when there is no such element.
    bool RemoveAt(int index) {
        Link* link = &m_HeadNode;
        for (; *link && index > 0; --index) link = &(*link)->Next;
        if (!*link) return false;
        *link = std::move((*link)->Next);
        return true;
    }

    /// Removes the first equal element.
    bool Remove(const T& data) {
        const int index = Query(data);
        return index >= 0 && RemoveAt(index);
    }

    /// The position of the first equal element, or -1.
    int Query(const T& data) const {
        int index = 0;
        for (const ListNode<T>* node = HeadNode(); node; node = node->Next.get(), ++index) {
            if (node->Data == data) return index;
        }
        return -1;
    }

    void Accept(IListVisitor<T>& visitor) const override {
        Accept([&visitor](const T& data) { visitor.Visit(data); });
    }

    void Accept(const ListVisitorDelegate<T>& visitor) const override {
        for (const ListNode<T>* node = HeadNode(); node; node = node->Next.get()) visitor(node->Data);
    }

    std::unique_ptr<Dorvi::Iterator<T>> Iterator() const override { return std::make_unique<ListIterator>(HeadNode()); }

private:
    using Link = std::unique_ptr<ListNode<T>>;

    class ListIterator final : public Dorvi::Iterator<T> {
    public:
        explicit ListIterator(const ListNode<T>* head) : m_Next(head) {}
        bool HasNext() const override { return m_Next != nullptr; }
        T Next() override { return m_Next ? std::exchange(m_Next, m_Next->Next.get())->Data : T(); }

    private:
        const ListNode<T>* m_Next;
    };

    static void InsertAt(Link& link, T data) {
        link = std::make_unique<ListNode<T>>(ListNode<T>{std::move(data), std::move(link)});
    }

    Link m_HeadNode;
};

/// A stack on a linked list. `Top` and `Pop` of an empty one give the default value.
template <class T>
class SCStack {
public:
    bool IsEmpty() const { return m_List.IsEmpty(); }
    void Push(T data) { m_List.InsertHead(std::move(data)); }
    T Top() const { return m_List.HeadData(); }
    T Pop() {
        T top = Top();
        m_List.RemoveHead();
        return top;
    }

private:
    SCLinkedList<T> m_List;
};

}  // namespace Dorvi
