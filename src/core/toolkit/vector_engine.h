#pragma once

#include <memory>
#include <span>
#include <utility>
#include <vector>

namespace Dorvi {

/// A point with a score.
class IVectorData {
public:
    virtual ~IVectorData() = default;
    virtual int vectorDimension() const = 0;
    virtual const std::vector<float>& vectorRawData() const = 0;
    virtual float vectorScore() const = 0;
    virtual void SetVectorScore(float score) = 0;
};

/// A point whose components start at 0.
class VectorData : public IVectorData {
public:
    explicit VectorData(int dimension = 2) : m_VectorRawData(dimension) {}

    float operator[](int axis) const { return m_VectorRawData.at(axis); }
    float& operator[](int axis) { return m_VectorRawData.at(axis); }

    int vectorDimension() const override { return static_cast<int>(m_VectorRawData.size()); }
    const std::vector<float>& vectorRawData() const override { return m_VectorRawData; }
    void SetVectorRawData(std::vector<float> components) { m_VectorRawData = std::move(components); }
    float vectorScore() const override { return m_VectorScore; }
    void SetVectorScore(float score) override { m_VectorScore = AdjustValue(score); }

protected:
    /// Lets a derived record reshape each score that it is given.
    virtual float AdjustValue(float value) const { return value; }

private:
    std::vector<float> m_VectorRawData;
    float m_VectorScore = 0;
};

/// Finds the sources nearest to a target by weighted squared distance. A target with more axes than the sources or
/// the weights have throws `std::out_of_range`.
class VectorEngine {
public:
    using Source = std::shared_ptr<VectorData>;

    /// Without weights, every axis weighs 1.
    explicit VectorEngine(int dimension, std::vector<float> weight = {});

    void SetDiamensionWeight(std::vector<float> weight);
    void AddSourceData(Source data);
    void AddSourceData(std::span<const Source> data);

    /// Scores every source against the target, from the last added to the first, and orders them, nearest first.
    void SortData(const VectorData& target);

    /// The nearest source, or null when there is none.
    VectorData* Query(const VectorData& target);

    /// The source at a position of the current order, or null.
    VectorData* GetData(int index) const;

    /// 1 when `a` scores higher than `b`, -1 when lower, else 0.
    static int VectorDataComparer(const VectorData& a, const VectorData& b);

    float SqrMagnitude(const VectorData& target, const VectorData& source) const;

    /// The distance with a term for the ratio of target to source added on each axis. Axes on which the target falls
    /// well short of the source are left out.
    float SqrMagnitude2(const VectorData& target, const VectorData& source) const;

    /// Scores the ratio of target to source: 100 at equality, 300 at best.
    static float CalculateSingleAxis(float target, float source);

private:
    float WeightedSquare(const VectorData& target, const VectorData& source, int axis) const;

    std::vector<Source> m_SourceDataList;
    int m_Dimension;
    std::vector<float> m_DiamensionWeight;
};

}  // namespace Dorvi
