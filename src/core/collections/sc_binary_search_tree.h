/*
 * Keeps elements sorted by score in a tree whose nodes own their children and point back to their
 * parent. `Insert` and `Find` descend by the same comparison, lower scores to the left and the
 * rest to the right. Changes to the shape go through `Hang`, which keeps link, parent pointer and
 * side in step. Reading in order uses a stack on the heap instead of recursion, so a deep chain
 * does not exhaust the call stack.
 */
#pragma once

#include <concepts>
#include <cstdio>
#include <memory>
#include <span>
#include <stdexcept>
#include <utility>

#include "core/collections/sc_linked_list.h"

namespace Dorvi {

/// A pointer, plain or smart, to something with a score. The score must not change while a tree holds it.
template <class T>
concept IBinarySearchTreeElement = requires(T element) {
    { element->SortScore() } -> std::convertible_to<float>;
};

/// An unbalanced search tree in ascending order of score. Equal scores stay in the order of insertion.
template <IBinarySearchTreeElement T>
class SCBinarySearchTree final : public Iteratable<T> {
public:
    using DataVisitor = ListVisitorDelegate<T>;

    /// Where a node hangs from its parent.
    enum class eNodeType { kLeft, kRight, kRoot };

    class Node {
    public:
        explicit Node(T data) : m_Data(std::move(data)) {}

        const T& Data() const { return m_Data; }
        float SortScore() const { return m_Data->SortScore(); }
        bool IsLeaf() const { return !LeftChild && !RightChild; }
        Node* Parent() const { return m_Parent; }
        eNodeType NodeType() const { return m_NodeType; }
        void SetParent(Node* parent, eNodeType nodeType) {
            m_Parent = parent;
            m_NodeType = nodeType;
        }

        std::unique_ptr<Node> LeftChild;
        std::unique_ptr<Node> RightChild;

    private:
        // Not owning, and null for the root. Together with the side it leads `Link` back to the
        // pointer that owns this node.
        Node* m_Parent = nullptr;
        eNodeType m_NodeType = eNodeType::kRoot;
        T m_Data;
    };

    /// Takes the nodes out one by one, since sorted input makes a chain whose destructors would overflow the stack.
    ~SCBinarySearchTree() override {
        while (m_HeadNode) RemoveNode(*m_HeadNode);
    }

    Node* HeadNode() const { return m_HeadNode.get(); }

    void Insert(T data) {
        if (!data) throw std::invalid_argument("BinarySearchTree Not Support Insert Null Object");
        Node* parent = nullptr;
        eNodeType side = eNodeType::kRoot;
        while (Node* node = Link(parent, side).get()) {
            parent = node;
            // An equal score goes right: with 5 at the root, a second 5 lands below it to the
            // right and is visited after it.
            side = data->SortScore() < node->SortScore() ? eNodeType::kLeft : eNodeType::kRight;
        }
        Hang(std::make_unique<Node>(std::move(data)), parent, side);
    }

    // A null part way through throws with the elements before it already inserted.
    void Insert(std::span<const T> dataArray) {
        for (const T& data : dataArray) Insert(data);
    }

    /// The node of `data` at or below `head`, or null.
    static Node* Find(Node* head, const T& data) {
        if (!data) return nullptr;
        // The score only steers the descent. Identity decides the match, so other elements of
        // equal score are passed on the way right.
        while (head && head->Data() != data) {
            head = (data->SortScore() < head->SortScore() ? head->LeftChild : head->RightChild).get();
        }
        return head;
    }

    void Remove(const T& data) {
        if (Node* node = Find(HeadNode(), data)) {
            RemoveNode(*node);
        } else if (data) {
            std::puts("Not Find DeleteNode");
        }
    }

    void Accept(const DataVisitor& visitor) const {
        for (BinarySearchTreeIterator iterator(HeadNode()); iterator.HasNext();) visitor(iterator.Next());
    }

    std::unique_ptr<Dorvi::Iterator<T>> Iterator() const override {
        return std::make_unique<BinarySearchTreeIterator>(HeadNode());
    }

private:
    class BinarySearchTreeIterator final : public Dorvi::Iterator<T> {
    public:
        explicit BinarySearchTreeIterator(const Node* head) : m_Current(head) {}

        bool HasNext() const override { return m_Current || !m_Stack.IsEmpty(); }

        T Next() override {
            // Stacks the left spine, so that the pop yields the lowest element not yet visited.
            // With 5 above 3 and 8, the first call stacks 5 and 3 and returns 3, the second
            // returns 5 and turns to 8, the third returns 8.
            for (; m_Current; m_Current = m_Current->LeftChild.get()) m_Stack.Push(m_Current);
            const Node* node = m_Stack.Pop();
            if (!node) return T();
            m_Current = node->RightChild.get();
            return node->Data();
        }

    private:
        const Node* m_Current;
        SCStack<const Node*> m_Stack;
    };

    std::unique_ptr<Node>& Link(Node* parent, eNodeType side) {
        if (!parent) return m_HeadNode;
        return side == eNodeType::kLeft ? parent->LeftChild : parent->RightChild;
    }

    /// Frees whatever hung there before.
    void Hang(std::unique_ptr<Node> node, Node* parent, eNodeType side) {
        if (node) node->SetParent(parent, side);
        Link(parent, side) = std::move(node);
    }

    void RemoveNode(Node& node) {
        // A node with two children leaves its left subtree below the lowest node on its right,
        // which keeps the order. Removing 5 from above 3 and 8, where 8 has 6 on its left, puts 3
        // under 6 and 8 in the place of 5.
        if (node.LeftChild && node.RightChild) {
            Node* leftmost = node.RightChild.get();
            while (leftmost->LeftChild) leftmost = leftmost->LeftChild.get();
            Hang(std::move(node.LeftChild), leftmost, eNodeType::kLeft);
        }
        // The remaining child, or null for a leaf, is moved out before the parent's link is
        // overwritten. That overwrite destroys `node`, so the reference must not be used
        // afterwards.
        Hang(std::move(node.RightChild ? node.RightChild : node.LeftChild), node.Parent(), node.NodeType());
    }

    std::unique_ptr<Node> m_HeadNode;
};

}  // namespace Dorvi
