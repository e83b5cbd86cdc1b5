/*
 * Ranks stored points by their weighted squared distance to a target. A sort writes a score into
 * each source and then orders the list by those scores, so positions refer to the last sort, with
 * later additions at the end. The sources are shared, so other holders see the scores change too.
 * The two measures built on the ratio of target to source stand apart: sorting does not use them.
 */
#include "core/toolkit/vector_engine.h"

#include <algorithm>
#include <ranges>

namespace Dorvi {
namespace {

constexpr float kLowestRatio = 0.8f;
constexpr float kBestRatio = 1.2f;

/// The part of the ratio curves that both share, from the lowest ratio to the best.
float RisingScore(float ratio) {
    // Both branches meet at 100 when the ratio is 1. A ratio of 0.8 gives 80, 1.1 gives 200, and
    // just below 1.2 it nears 300.
    return ratio < 1 ? ratio * 100 : (ratio - 1) * 1000 + 100;
}

}  // namespace

VectorEngine::VectorEngine(int dimension, std::vector<float> weight) : m_Dimension(dimension) {
    SetDiamensionWeight(std::move(weight));
}

void VectorEngine::SetDiamensionWeight(std::vector<float> weight) {
    // The dimension only sizes the default weights. A given list is taken at its own length.
    m_DiamensionWeight = weight.empty() ? std::vector<float>(m_Dimension, 1.f) : std::move(weight);
}

void VectorEngine::AddSourceData(Source data) {
    m_SourceDataList.push_back(std::move(data));
}

void VectorEngine::AddSourceData(std::span<const Source> data) {
    m_SourceDataList.insert(m_SourceDataList.end(), data.begin(), data.end());
}

void VectorEngine::SortData(const VectorData& target) {
    for (const Source& source : m_SourceDataList | std::views::reverse) {
        source->SetVectorScore(SqrMagnitude(target, *source));
    }
    // Stable, so sources with equal scores keep the order they had, which may stem from an earlier
    // sort and not from the order of adding.
    std::stable_sort(m_SourceDataList.begin(), m_SourceDataList.end(),
                     [](const Source& a, const Source& b) { return VectorDataComparer(*a, *b) < 0; });
}

VectorData* VectorEngine::Query(const VectorData& target) {
    SortData(target);
    return GetData(0);
}

VectorData* VectorEngine::GetData(int index) const {
    return index >= 0 && index < std::ssize(m_SourceDataList) ? m_SourceDataList[index].get() : nullptr;
}

int VectorEngine::VectorDataComparer(const VectorData& a, const VectorData& b) {
    return (a.vectorScore() > b.vectorScore()) - (a.vectorScore() < b.vectorScore());
}

float VectorEngine::SqrMagnitude(const VectorData& target, const VectorData& source) const {
    float sum = 0;
    // The target's axes set the count, so further axes of a source are ignored. With weights of 1,
    // target (1, 2) and source (4, 6) give 9 + 16 = 25.
    for (int axis = 0; axis < target.vectorDimension(); ++axis) sum += WeightedSquare(target, source, axis);
    return sum;
}

float VectorEngine::SqrMagnitude2(const VectorData& target, const VectorData& source) const {
    float sum = 0;
    for (int axis = 0; axis < target.vectorDimension(); ++axis) {
        const float ratio = target[axis] / source[axis];
        if (ratio < kLowestRatio) continue;
        // From 1.2 on, the term falls by 50 for each whole step of the ratio: 215 at 1.2, 200 at
        // 1.5, 175 at 2.
        const float ratioTerm = ratio < kBestRatio ? RisingScore(ratio) : (ratio - 1.5f) * -50 + 200;
        sum += ratioTerm + WeightedSquare(target, source, axis);
    }
    return sum;
}

float VectorEngine::CalculateSingleAxis(float target, float source) {
    const float ratio = target / source;
    if (ratio < kLowestRatio) return 0;
    if (ratio < kBestRatio) return RisingScore(ratio);
    return ratio < 2 ? (ratio - kBestRatio) * -1000 + 300 : 100;
}

float VectorEngine::WeightedSquare(const VectorData& target, const VectorData& source, int axis) const {
    const float difference = target[axis] - source[axis];
    return difference * difference * m_DiamensionWeight.at(axis);
}

}  // namespace Dorvi
