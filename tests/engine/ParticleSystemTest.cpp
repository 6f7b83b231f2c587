/*
 * Checks the life of particle systems by running whole steps and counting the specks they would
 * draw. Playing and stopping reach the systems of child objects too, and a system counts as
 * playing until its last speck is gone.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/scene/Time.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

class ParticleSystemTest : public EngineTest {
protected:
    static void pass(float seconds) {
        // Rounded, because a product such as 3.05f times the step rate may fall just short of a
        // whole number.
        for (long i = 0; i < std::lround(seconds * Time::StepsPerSecond); ++i) Loop::step();
    }
    static std::vector<ParticleSystem::Speck> specksOf(const ParticleSystem& system) {
        std::vector<ParticleSystem::Speck> specks;
        system.appendSpecks(specks);
        return specks;
    }
};

TEST_F(ParticleSystemTest, StoppingEndsTheEmissionAndLetsSpecksFlyOn) {
    auto& system = SceneObject::create().add<ParticleSystem>(ParticleSettings{.playOnEnable = false});
    auto& child = system.object().addChild().add<ParticleSystem>(system.settings);
    EXPECT_FALSE(system.isPlaying());

    system.play();
    pass(3.05f);
    EXPECT_TRUE(child.isEmitting());
    EXPECT_EQ(specksOf(system).size(), 10u);

    system.stop();
    pass(0.5f);
    EXPECT_FALSE(child.isEmitting());
    EXPECT_TRUE(system.isPlaying());
    EXPECT_EQ(specksOf(system).size(), 5u);
    pass(0.6f);
    EXPECT_FALSE(system.isPlaying());
}

TEST_F(ParticleSystemTest, ABurstPausesResumesAndRemovesItselfAtItsOwnSpeed) {
    const Ref<ParticleSystem> system = &SceneObject::create().add<ParticleSystem>(ParticleSettings{
        .rate = 0, .burst = 3, .duration = 0, .loop = false, .destroyWhenDone = true, .velocity = Vec3::up});
    // Its own time runs double: 0.25 seconds lift the specks by 0.5. The pause adds nothing, 0.2
    // more seconds make 0.9, and the last 0.1 makes 1.1, by when the specks have ended and the
    // system is gone.
    system->speed = 2;
    pass(0.25f);
    system->pause();
    pass(2);
    EXPECT_FALSE(system->isPlaying());
    ASSERT_EQ(specksOf(*system).size(), 3u);
    EXPECT_NEAR(specksOf(*system)[0].position.y, 0.5f, 0.04f);

    system->play();
    pass(0.2f);
    EXPECT_TRUE(system);
    pass(0.1f);
    EXPECT_FALSE(system);
}

} // namespace
} // namespace engine
