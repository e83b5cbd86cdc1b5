#include "core/toolkit/vector_engine_tester.h"
#include "engine/scene/fields.h"
#include "support/engine/engine_test.h"

namespace Dorvi {
namespace {

using VectorEngineTest = Testing::EngineTest;

TEST_F(VectorEngineTest, TheWeightsDecideWhichSourceIsNearest) {
    const VectorDataTester target("Target", 0, 0, 0);
    VectorEngine engine(3);
    EXPECT_EQ(engine.Query(target), nullptr);

    const auto wide = std::make_shared<VectorDataTester>("wide", 2, 0, 0);
    const auto tall = std::make_shared<VectorDataTester>("tall", 1, 9, 0);
    engine.AddSourceData(std::vector<VectorEngine::Source>{tall, wide});
    EXPECT_EQ(engine.Query(target), wide.get());
    EXPECT_EQ(tall->vectorScore(), 82);
    engine.SetDiamensionWeight({1, 0, 1});
    EXPECT_EQ(engine.Query(target), tall.get());
    EXPECT_EQ(engine.GetData(2), nullptr);
}

TEST_F(VectorEngineTest, RatiosScoreAlongTheirCurves) {
    const std::pair<float, float> cases[] = {{0.5f, 0}, {0.9f, 90}, {1, 100}, {1.1f, 200}, {1.4f, 100}, {3, 100}};
    for (const auto& [ratio, score] : cases) EXPECT_NEAR(VectorEngine::CalculateSingleAxis(ratio, 1), score, 0.01);
    EXPECT_NEAR(VectorEngine(3).SqrMagnitude2(VectorDataTester("", 0.5f, 1, 2), VectorDataTester("", 1, 1, 1)),
                100 + 175 + 1, 0.01);
}

TEST_F(VectorEngineTest, TheTesterLogsTheThreeNearestOncePerRequest) {
    auto& tester = Node::Create("Tester").AddComponent<VectorEngineTester>();
    Fields::Of(tester).ReadJson(R"({"m_Debug": true, "m_TargetValue": [2, 0, 0]})");
    tester.OnFieldsChanged();
    tester.OnFieldsChanged();
    EXPECT_EQ(m_Log.Count("Result:"), 3);
    for (const char* point : {"Result:X1", "Result:X2", "Result:X3"}) EXPECT_EQ(m_Log.Count(point), 1);
}

}  // namespace
}  // namespace Dorvi
