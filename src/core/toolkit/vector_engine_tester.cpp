/*
 * Fills a vector engine with fixed points on creation and, when a field change arrives with the
 * debug flag set, sorts them against the target value and logs the names of the first few.
 */
#include "core/toolkit/vector_engine_tester.h"

#include "core/base/log.h"
#include "engine/scene/fields.h"

namespace Dorvi {
namespace {

constexpr int kPointsPerLine = 5;
constexpr int kResultsShown = 3;

}  // namespace

VectorDataTester::VectorDataTester(std::string pointName, float a, float b, float c) : name(std::move(pointName)) {
    SetVectorRawData({a, b, c});
}

void VectorEngineTester::Bind(Fields& fields) {
    fields("m_Debug", m_Debug)("m_TargetValue", m_TargetValue);
}

void VectorEngineTester::OnFieldsChanged() {
    // Reading the flag also clears it, so one setting gives one round of logs.
    if (!std::exchange(m_Debug, false)) return;
    m_Engine.SortData(VectorDataTester("Target", m_TargetValue.x, m_TargetValue.y, m_TargetValue.z));
    for (int i = 0; i < kResultsShown; ++i) {
        // The static cast holds because `OnCreate` adds nothing but `VectorDataTester` points to
        // this engine.
        if (const auto* point = static_cast<VectorDataTester*>(m_Engine.GetData(i))) Log::i("Result:{0}", point->name);
    }
}

void VectorEngineTester::OnCreate() {
    const auto addLine = [this](std::string_view name, int stepX, int stepY) {
        for (int k = 1; k <= kPointsPerLine; ++k) {
            m_Engine.AddSourceData(
                std::make_shared<VectorDataTester>(fmt::format(fmt::runtime(name), k), k * stepX, k * stepY, 0));
        }
    };
    addLine("X{0}", 1, 0);
    addLine("Y{0}", 0, 1);
    // The diagonal: `k` fills both places in the name, so 2 gives "X2Y2" at (2, 2, 0).
    addLine("X{0}Y{0}", 1, 1);
}

}  // namespace Dorvi
