#pragma once

#include <algorithm>
#include <cmath>
#include <concepts>
#include <span>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Dorvi {

enum class eBinaryHeapSortMode { kMin, kMax };

enum class eBinaryHeapBuildMode {
    kNLog = 1,  ///< Insert one by one.
    kN = 2,     ///< Append all, then restore the order once.
};

/// A pointer, plain or smart, to something that has a score and is told where in its heap it stands.
template <class T>
concept IBinaryHeapElement = requires(T element) {
    { element->sortScore() } -> std::totally_ordered;
    element->SetHeapIndex(1);
};

/// An array heap whose elements know their position, so that one can be removed or re-ranked in logarithmic time.
/// Positions count from 1. Elements of equal score come out in no particular order.
template <IBinaryHeapElement T>
class BinaryHeap {
public:
    BinaryHeap(int minSize, eBinaryHeapSortMode sortMode) : m_Array(std::max(minSize, 1)), m_SortMode(sortMode) {}
    BinaryHeap(std::span<const T> dataArray, eBinaryHeapSortMode sortMode) : BinaryHeap(1, sortMode) {
        Insert(dataArray, eBinaryHeapBuildMode::kN);
    }

    void Insert(T element) {
        Append(std::move(element));
        SiftUp(m_LastChildIndex);
    }

    void Insert(std::span<const T> dataArray, eBinaryHeapBuildMode buildMode) {
        for (const T& element : dataArray) RefuseNull(element);
        Reserve(m_LastChildIndex + dataArray.size() + 1);
        if (buildMode == eBinaryHeapBuildMode::kNLog) {
            for (const T& element : dataArray) Insert(element);
            return;
        }
        for (const T& element : dataArray) Append(element);
        SortAsCurrentMode();
    }

    bool HasValue() const { return m_LastChildIndex > 0; }

    /// Null when the heap is empty.
    const T& Top() const { return GetElement(1); }

    /// Null for a position that holds nothing.
    const T& GetElement(int index) const { return m_Array[Holds(index) ? index : 0]; }

    /// Null when the heap is empty.
    T Pop() {
        if (!HasValue()) return T();
        T top = std::move(m_Array[1]);
        RemoveAt(1);
        return top;
    }

    void RemoveAt(int index) {
        if (!Holds(index)) return;
        T last = std::exchange(m_Array[m_LastChildIndex--], T());
        if (!Holds(index)) return;
        Place(std::move(last), index);
        RebuildAtIndex(index);
    }

    /// Moves the element at `index` to where its changed score belongs.
    void RebuildAtIndex(int index) {
        if (!Holds(index)) return;
        if (index > 1 && Outranks(index, index / 2)) {
            SiftUp(index);
        } else {
            SiftDown(index);
        }
    }

    void Sort(eBinaryHeapSortMode sortMode) {
        if (std::exchange(m_SortMode, sortMode) != sortMode) SortAsCurrentMode();
    }

    void SortAsCurrentMode() {
        for (int index = m_LastChildIndex / 2; index >= 1; --index) SiftDown(index);
    }

    void Clear() {
        m_LastChildIndex = 0;
        m_Array = std::vector<T>(kClearedSize);
    }

private:
    static constexpr size_t kClearedSize = 10;
    static constexpr size_t kLeastGrowth = 4;
    static constexpr double m_GrowthFactor = 1.6;
    static constexpr size_t kLargestSize = size_t{1} << 30;

    static void RefuseNull(const T& element) {
        if (!element) throw std::invalid_argument("BinaryHeap Not Support Insert Null Object");
    }

    bool Holds(int index) const { return index >= 1 && index <= m_LastChildIndex; }

    bool Outranks(int index, int other) const {
        const auto score = m_Array[index]->sortScore();
        const auto otherScore = m_Array[other]->sortScore();
        return m_SortMode == eBinaryHeapSortMode::kMin ? score < otherScore : score > otherScore;
    }

    void Reserve(size_t size) {
        if (size > kLargestSize) throw std::length_error("BinaryHeap has grown too large");
        if (size > m_Array.size()) m_Array.resize(size);
    }

    void Append(T element) {
        RefuseNull(element);
        if (const size_t size = m_Array.size(); static_cast<size_t>(m_LastChildIndex) + 1 == size) {
            Reserve(std::max(size + kLeastGrowth, static_cast<size_t>(std::llrint(size * m_GrowthFactor))));
        }
        Place(std::move(element), ++m_LastChildIndex);
    }

    void Place(T element, int index) {
        element->SetHeapIndex(index);
        m_Array[index] = std::move(element);
    }

    void Swap(int index, int other) {
        T element = std::move(m_Array[index]);
        Place(std::move(m_Array[other]), index);
        Place(std::move(element), other);
    }

    void SiftUp(int index) {
        for (; index > 1 && Outranks(index, index / 2); index /= 2) Swap(index, index / 2);
    }

    void SiftDown(int index) {
        for (int child = index * 2; Holds(child); index = child, child *= 2) {
            if (Holds(child + 1) && Outranks(child + 1, child)) ++child;
            if (!Outranks(child, index)) return;
            Swap(index, child);
        }
    }

    std::vector<T> m_Array;  ///< Position 0 and those past the last element are null.
    int m_LastChildIndex = 0;
    eBinaryHeapSortMode m_SortMode;
};

}  // namespace Dorvi
