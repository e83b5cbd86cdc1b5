/*
 * Steps particle effects frame by frame, 60 to the second, and checks their particle counts,
 * playing state and drawn pixels. Make builds a node with one ParticleSystem from JSON fields, and
 * each test then changes that node or component between steps. The last test also draws a line
 * renderer, to compare positions in world space.
 */
#include "engine/animation/particle_system.h"

#include "engine/animation/line_renderer.h"
#include "support/engine/engine_test.h"

namespace Engine {
namespace {

class ParticleSystemTest : public Testing::EngineTest {
protected:
    ParticleSystem& Make(const std::string& fields) {
        return *Build(R"({"components": {"ParticleSystem": {)" + fields + "}}}").GetComponent<ParticleSystem>();
    }
};

TEST_F(ParticleSystemTest, ABurstWaitsForItsDelayAndPlaysAgainWhenReused) {
    // The cap cuts the burst of 30 to 12. It comes at 0.2 s (frame 12) and dies at 0.7 s (frame
    // 42), so the checks fall at frames 10, 30 and 50.
    ParticleSystem& system =
        Make(R"("burst": 30, "maxParticles": 12, "startDelay": 0.2, "duration": 0.1, "lifetime": 0.5)");
    for (int use = 0; use < 2; ++use) {
        RunFrames(10);
        EXPECT_EQ(system.particleCount(), 0);
        RunFrames(20);
        EXPECT_EQ(system.particleCount(), 12);
        RunFrames(20);
        EXPECT_FALSE(system.isPlaying());
        // Switching the node off and on rewinds the finished effect, delay included, for the
        // second pass.
        system.node().SetActive(false);
        system.node().SetActive(true);
    }
}

TEST_F(ParticleSystemTest, APrewarmedLoopStartsFullAndWindsDown) {
    ParticleSystem& system = Make(R"("rate": 20, "loop": true, "prewarm": true, "duration": 2, "lifetime": 1)");
    RunFrames();
    EXPECT_NEAR(system.particleCount(), 20, 1);
    RunSeconds(5);
    EXPECT_NEAR(system.particleCount(), 20, 1);
    system.SetEmissionEnabled(false);
    // Just over one lifetime, so the last particle emitted has died, while the loop keeps the
    // system playing.
    RunSeconds(1.1);
    EXPECT_EQ(system.particleCount(), 0);
    EXPECT_TRUE(system.isPlaying());
    system.SetLoop(false);
    RunSeconds(2);
    EXPECT_FALSE(system.isPlaying());
}

TEST_F(ParticleSystemTest, ATrailStartsWhereTheEffectWasPutAndStaysBehind) {
    Build(R"({"components": {"Camera": {"pixelsPerUnit": 100}}})");
    ParticleSystem& system = Make(R"("ratePerUnit": 5, "worldSpace": true, "size": 0.3, "colors": ["#ff0000"])");
    system.node().SetPosition({-2, 2});
    // This frame fixes the trail's start at (-2, 2). Counting the jump from the origin would add
    // about 14 particles to the 4 units * 5 = 20 expected below.
    RunFrames();
    system.node().SetPosition({2, 2});
    RunFrames();
    EXPECT_EQ(system.particleCount(), 20);

    Node& far = Build(R"({"position": [50, 50], "components": {"LineRenderer": {"width": 0.2, "color": "#0000ff"}}})");
    far.GetComponent<LineRenderer>()->SetPosition(0, {0, 0});
    far.GetComponent<LineRenderer>()->SetPosition(1, {2, -2});

    const Pixel background = PixelAt({360, 1000});
    // World (0, 0) is pixel (360, 640) with y upwards, so this is (-1, 2), on the trail.
    EXPECT_EQ(PixelAt({260, 840}), (Pixel{255, 0, 0, 255}));
    EXPECT_EQ(PixelAt({620, 840}), background);
    // World (1, -1): the line's points are world positions, unmoved by its node at (50, 50).
    EXPECT_EQ(PixelAt({460, 540}), (Pixel{0, 0, 255, 255}));
    EXPECT_EQ(PixelAt({480, 560}), background);
    // The line runs from its first point to its last, and no further.
    EXPECT_EQ(PixelAt({540, 460}), (Pixel{0, 0, 255, 255}));
    EXPECT_EQ(PixelAt({600, 400}), background);
    EXPECT_EQ(PixelAt({320, 680}), background);
}

}  // namespace
}  // namespace Engine
