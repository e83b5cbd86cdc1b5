/*
 * Feeds points to the vector engine and checks which come out nearest, in what order and with what
 * scores. A score is the squared distance to the target with each axis multiplied by its weight,
 * and it is written into the source itself. Query returns the best source, while SortData orders
 * them all for GetData to read by index. Both hand out plain pointers to sources that are held
 * through shared pointers.
 */
#include "core/toolkit/vector_engine_tester.h"
#include "engine/scene/fields.h"
#include "support/engine/engine_test.h"

namespace Dorvi {
namespace {

using VectorEngineTest = Testing::EngineTest;

TEST_F(VectorEngineTest, APointMadeWithoutADimensionLiesInThePlaneAtNought) {
    const VectorData point;
    EXPECT_EQ(point.vectorDimension(), 2);
    EXPECT_EQ(point.vectorRawData(), (std::vector<float>{0, 0}));
}

TEST_F(VectorEngineTest, TheWeightsDecideWhichSourceIsNearest) {
    const VectorDataTester target("Target", 0, 0, 0);
    VectorEngine engine(3);
    // Without sources there is no nearest one, and the result is null.
    EXPECT_EQ(engine.Query(target), nullptr);

    const auto wide = std::make_shared<VectorDataTester>("wide", 2, 0, 0);
    const auto tall = std::make_shared<VectorDataTester>("tall", 1, 9, 0);
    engine.AddSourceData(std::vector<VectorEngine::Source>{tall, wide});
    EXPECT_EQ(engine.Query(target), wide.get());
    // 1 + 81 makes 82 against 4 for wide. With the second weight at 0 the 81 disappears, and tall
    // wins with 1 against 4.
    EXPECT_EQ(tall->vectorScore(), 82);
    engine.SetDiamensionWeight({1, 0, 1});
    EXPECT_EQ(engine.Query(target), tall.get());
    EXPECT_EQ(engine.GetData(2), nullptr);
}

TEST_F(VectorEngineTest, TheNearestComeFirst) {
    VectorEngine engine(3);
    std::vector<std::shared_ptr<VectorDataTester>> points;
    // Makes fifteen points, five along each axis and five on the diagonal between them.
    for (int k = 1; k <= 5; ++k) {
        const auto n = static_cast<float>(k);
        const std::string number = std::to_string(k);
        points.push_back(std::make_shared<VectorDataTester>("X" + number, n, 0, 0));
        points.push_back(std::make_shared<VectorDataTester>("Y" + number, 0, n, 0));
        points.push_back(std::make_shared<VectorDataTester>("X" + number + "Y" + number, n, n, 0));
    }
    for (const auto& point : points) engine.AddSourceData(point);
    engine.SortData(VectorDataTester("Target", 2, 0, 0));

    // The cast holds because every source here is a VectorDataTester. The index must be in range,
    // since GetData gives null outside it.
    const auto nameAt = [&](int index) { return static_cast<const VectorDataTester*>(engine.GetData(index))->name; };
    EXPECT_EQ(nameAt(0), "X2");
    // X1 and X3 are both at a squared distance of 1, so their order is left open. X1Y1 follows
    // with 1 + 1.
    EXPECT_THAT((std::vector{nameAt(1), nameAt(2)}), testing::UnorderedElementsAre("X1", "X3"));
    EXPECT_EQ(nameAt(3), "X1Y1");
    EXPECT_EQ(engine.GetData(3)->vectorScore(), 2);
    EXPECT_EQ(engine.GetData(15), nullptr);
    EXPECT_EQ(engine.GetData(-1), nullptr);
}

/// Notes the order in which the engine hands out scores.
class ScoredInTurn final : public VectorData {
public:
    ScoredInTurn(std::vector<int>& turns, int id) : VectorData(3), m_Turns(turns), m_Id(id) {}

protected:
    // Leaves the value as it is and only notes whose turn it is. The list expected below has one
    // entry per source, so this runs once for each score and not once for each axis.
    float AdjustValue(float value) const override {
        m_Turns.push_back(m_Id);
        return value;
    }

private:
    std::vector<int>& m_Turns;
    int m_Id;
};

TEST_F(VectorEngineTest, SourcesAreScoredFromTheLastToTheFirst) {
    std::vector<int> turns;
    VectorEngine engine(3);
    for (int id = 0; id < 4; ++id) engine.AddSourceData(std::make_shared<ScoredInTurn>(turns, id));
    engine.SortData(VectorDataTester("Target", 1, 2, 3));
    EXPECT_THAT(turns, testing::ElementsAre(3, 2, 1, 0));
}

TEST_F(VectorEngineTest, RatiosScoreAlongTheirCurves) {
    // The score does not simply grow with the ratio: it reaches 200 at 1.1 and is back at 100 by
    // 1.4.
    const std::pair<float, float> cases[] = {{0.5f, 0}, {0.9f, 90}, {1, 100}, {1.1f, 200}, {1.4f, 100}, {3, 100}};
    for (const auto& [ratio, score] : cases) EXPECT_NEAR(VectorEngine::CalculateSingleAxis(ratio, 1), score, 0.01);
    EXPECT_NEAR(VectorEngine(3).SqrMagnitude2(VectorDataTester("", 0.5f, 1, 2), VectorDataTester("", 1, 1, 1)),
                100 + 175 + 1, 0.01);
}

TEST_F(VectorEngineTest, TheTesterLogsTheThreeNearestOncePerRequest) {
    auto& tester = Node::Create("Tester").AddComponent<VectorEngineTester>();
    Fields::Of(tester).ReadJson(R"({"m_Debug": true, "m_TargetValue": [2, 0, 0]})");
    tester.OnFieldsChanged();
    // The first call uses up the request, so this one must leave the number of results at three.
    tester.OnFieldsChanged();
    EXPECT_EQ(m_Log.Count("Result:"), 3);
    // Count also finds parts of a line, so a single match for X1 rules out X1Y1 among the results.
    for (const char* point : {"Result:X1", "Result:X2", "Result:X3"}) EXPECT_EQ(m_Log.Count(point), 1);
}

}  // namespace
}  // namespace Dorvi
