/*
 * Loads particle systems from small plist files written on the spot and checks their pixels,
 * particle counts, draw calls and log lines. The usual route is show(), which has load() fill in
 * default keys and then places the system at (300, 300) on an emptied stage. From there age()
 * steps it by hand where exact positions matter, while frames() and pass() let time run on the
 * stage.
 */
#include "engine/scene/ParticleSystem.h"

#include <map>

#include "engine/render/Renderer.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/StageTest.h"

namespace engine {
namespace {

using Keys = std::map<std::string, std::string>;
using Type = ParticleSystem::PositionType;

class ParticleSystemTest : public StageTest {
protected:
    /// Unless the keys say otherwise, one white particle that is born at once and lives two seconds.
    ParticleSystem* load(Keys keys) {
        // merge() only adds keys that are absent, so a test's own values win. Rate times duration
        // asks for 1e6 * 1e-4 = 100 births, of which maxCount lets one through.
        keys.merge(Keys{{"maxCount", "1"}, {"life", "2"}, {"rate", "1e6"}, {"duration", "1e-4"}, {"startSize", "10"}});
        std::string xml = "<plist><dict>";
        // Values go in unescaped, which lets a test break the XML with a single less-than sign.
        for (const auto& [key, value] : keys) xml += concat("<key>", key, "</key><string>", value, "</string>");
        folder.write("effects/test.plist", xml + "</dict></plist>");
        return ParticleSystem::load("effects/test.plist");
    }

    ParticleSystem* show(Keys keys) {
        stage().removeAllChildren();
        ParticleSystem* system = load(std::move(keys));
        system->setPosition({300, 300});
        stage().addChild(system);
        return system;
    }

    /// Lets exactly that much time go by for the system, and holds it there.
    static void age(ParticleSystem* system, float seconds) {
        system->pause();
        system->update(seconds);
    }
};

TEST_F(ParticleSystemTest, AParticleFliesGrowsAndChangesColour) {
    // Halfway through its life the particle has size 20 and an even mix of both colours. It rises
    // 100 to y = 400 and drifts 80 / 2 = 40 to x = 340, so its square starts at (330, 390).
    age(show({{"angle", "90"},
              {"speed", "100"},
              {"gravity", "{80,0}"},
              {"endSize", "30"},
              {"startColor", "1 0 0 1"},
              {"endColor", "0 0 1 1"}}),
        1);
    const Screen screen = look();
    EXPECT_EQ(screen.inkBox(), Rect(330, 390, 20, 20));
    EXPECT_THAT(screen.at(340, 400), LooksLike({128, 0, 128}));

    // Half of the 90 degree spin turns the square by 45, so its box is as wide as its diagonal,
    // 141.4.
    age(show({{"startSize", "100"}, {"endSpin", "90"}}), 1);
    EXPECT_NEAR(look().inkBox().size.width, 141, 2);
}

TEST_F(ParticleSystemTest, AccelerationsActFromAndAroundTheEmitter) {
    auto* system = show({{"speed", "10"}, {"radialAcceleration", "200"}, {"tangentialAcceleration", "100"}});
    // The first step takes the particle off the emitter, where there is no outward direction yet,
    // to x = 305. The second adds 10 + 200 / 2 across and 100 / 2 upwards.
    age(system, 0.5);
    age(system, 1);
    EXPECT_EQ(look().inkBox().center(), Point(415, 350));
}

TEST_F(ParticleSystemTest, ThePositionTypeSaysWhatParticlesFollow) {
    const std::pair<Type, Point> cases[] = {
        {Type::Free, {300, 300}}, {Type::Relative, {400, 300}}, {Type::Grouped, {400, 350}}};
    for (const auto& [type, expected] : cases) {
        auto* system = show({});
        auto* parent = add<Node>();
        parent->addChild(system);
        system->setPositionType(type);
        // The particle has to be born before anything moves. Free then stays put, Relative takes
        // the parent's 100 in x, and Grouped takes the system's 50 in y as well.
        frames(2);
        parent->setPositionX(100);
        system->setPositionY(350);
        EXPECT_EQ(look().inkBox().center(), expected);
    }
}

TEST_F(ParticleSystemTest, ACloudIsOneAdditiveDrawCallOfTheImageBesideTheFile) {
    folder.write("effects/dot.png", "");
    Image(4, 4, {8, 0, 0, 255}).savePng(folder.path("effects/dot.png"));
    // Centres spread 20 by 10 either way and each square reaches 5 further, hence 50 by 30. One
    // particle adds only 8 red, so full red needs at least 32 on top of one another.
    age(show({{"texture", "dot.png"},
              {"additive", "true"},
              {"maxCount", "2000"},
              {"duration", "0.1"},
              {"sourceSpread", "{20,10}"}}),
        1);
    renderer().stats() = {};
    const Screen screen = look();
    EXPECT_EQ(renderer().stats().drawCalls, 1);
    EXPECT_EQ(screen.at(300, 300), kRed);
    EXPECT_EQ(screen.inkBox(), Rect(275, 285, 50, 30));
}

TEST_F(ParticleSystemTest, ItKeepsItsRateStopsRestartsAndRemovesItself) {
    const Weak<ParticleSystem> system = show({{"maxCount", "100"}, {"rate", "10"}, {"duration", "-1"}});
    pass(5);
    // Ten births a second, each living two seconds, settle at 20.
    EXPECT_NEAR(system->particleCount(), 20, 1);
    system->restart();
    pass(1);
    EXPECT_NEAR(system->particleCount(), 10, 1);

    system->setRemovesWhenFinished(true);
    system->stop();
    // One second after stop() the youngest particles are still alive; 2.5 seconds after it all
    // have outlived their two, and the weak pointer shows that the system is gone.
    pass(1);
    ASSERT_TRUE(system);
    pass(1.5);
    EXPECT_FALSE(system);
}

TEST_F(ParticleSystemTest, ASteadyFrameAllocatesNothing) {
    show({{"maxCount", "50"}, {"rate", "600"}, {"life", "0.1"}, {"duration", "-1"}});
    // 600 births a second living 0.1 seconds would make 60, so the 50 allowed are in constant
    // turnover while allocations are counted.
    frames(10);
    const AllocationCounter allocations;
    frames(5);
    EXPECT_EQ(allocations.count(), 0);
}

TEST_F(ParticleSystemTest, AbsurdValuesAndTimeStepsAreHarmless) {
    auto* system = show({{"maxCount", "2000000000"},
                         {"rate", "1e38"},
                         {"duration", "-1"},
                         {"life", "1e38"},
                         {"lifeVariance", "1e38"},
                         {"speed", "1e38"},
                         {"gravity", "{1e38,-1e38}"},
                         {"startSize", "-5"},
                         {"startColor", "9e9 x"}});
    for (const float step : {1e30f, -1.0f, NAN, INFINITY, kFrame}) age(system, step);
    EXPECT_GT(system->particleCount(), 0);
    EXPECT_LE(system->particleCount(), 10'000);
    EXPECT_TRUE(look().inkBox().size.isEmpty());
}

TEST_F(ParticleSystemTest, DamagedFilesAreRefusedWithALogLine) {
    // Naming Keys once fixes the element type for the other braced lists.
    for (const Keys& keys : {Keys{{"maxCount", "-3"}}, {{"life", "long"}}, {{"texture", "no.png"}}, {{"angle", "<"}}}) {
        EXPECT_EQ(load(keys), nullptr) << keys.begin()->first;
        EXPECT_NE(log.takeErrors(), "");
    }
    EXPECT_EQ(ParticleSystem::load("absent.plist"), nullptr);
    EXPECT_NE(log.takeErrors(), "");
}

}  // namespace
}  // namespace engine
