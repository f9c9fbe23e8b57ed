/*
 * Plays a short wave of one constant level and reads the mixed result back from a file that SDL's
 * disk driver writes. Because the level never varies, the newest sample alone tells which sounds
 * are playing and at what volume. The driver is chosen through the environment, so a test has to
 * choose it before its first call to the fixture's sound. Other tests cover running without a
 * device, outdated handles and unusable files.
 */
#include "engine/audio/Audio.h"

#include <cstring>

#include "engine/core/Files.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/StageTest.h"

namespace engine {
namespace {

constexpr int16_t kLevel = 16000;

/// A twentieth of a second of one steady sample value.
std::string steadyWave() {
    // Counts both channels: 44100 / 20 * 2 = 4410 samples, or 8820 bytes.
    constexpr uint32_t kRate = 44100, kSamples = kRate / 20 * 2;
    const auto raw = [](auto... numbers) {
        return (std::string(reinterpret_cast<const char*>(&numbers), sizeof numbers) + ...);
    };
    // The header relies on the type of each argument for its field widths, which is why some
    // numbers are cast to int16_t. The bytes come out in the machine's order, and WAV wants
    // little-endian.
    std::string wave = "RIFF" + raw(36 + kSamples * 2) + "WAVEfmt " +
                       raw(16, int16_t(1), int16_t(2), kRate, kRate * 4, int16_t(4), int16_t(16)) + "data" +
                       raw(kSamples * 2);
    for (uint32_t i = 0; i < kSamples; ++i) wave += raw(kLevel);
    return wave;
}

struct AudioTest : testing::Test {
    AudioTest() {
        // SDL picks its driver when its audio starts, so the shared instance is shut down first to
        // let a test choose another.
        audio().close();
        files().setAssetRoot(folder.path());
        folder.write("tone.wav", steadyWave());
    }
    ~AudioTest() override {
        // Closed before the driver is set back and before the folder that holds the output goes
        // away.
        sound.close();
        setenv("SDL_AUDIODRIVER", "dummy", true);
    }

    void recordOutput() {
        setenv("SDL_AUDIODRIVER", "disk", true);
        setenv("SDL_DISKAUDIOFILE", folder.path("output").c_str(), true);
    }

    bool outputReaches(int level) {
        return eventually([&] {
            const std::string output = files().read("output").value_or("");
            int16_t sample = 0;
            if (output.size() < sizeof sample) return false;
            // Takes the last whole sample, since a write may have been caught halfway: of 7 bytes
            // it reads numbers 4 and 5.
            std::memcpy(&sample, &output[output.size() / 2 * 2 - 2], sizeof sample);
            return std::abs(sample - level) < 50;
        });
    }

    TempFolder folder;
    LogCapture log;
    Audio sound;
};

TEST_F(AudioTest, MusicAndEffectsComeOutAtTheirOwnVolumes) {
    recordOutput();
    sound.setMusicVolume(0.5f);
    // The levels add up: music at half volume gives 8000, an effect at full volume brings it to
    // 24000, and at a quarter the effect leaves 8000 + 4000 = 12000.
    sound.playMusic("tone.wav", true);
    ASSERT_TRUE(outputReaches(kLevel / 2));
    const auto effect = sound.playEffect("tone.wav", true);
    ASSERT_TRUE(outputReaches(kLevel * 3 / 2));
    sound.setEffectVolume(0.25f);
    ASSERT_TRUE(outputReaches(kLevel * 3 / 4));
    sound.pauseMusic();
    ASSERT_TRUE(outputReaches(kLevel / 4));
    sound.pauseEffect(effect);
    ASSERT_TRUE(outputReaches(0));
    sound.resumeMusic();
    sound.resumeEffect(effect);
    ASSERT_TRUE(outputReaches(kLevel * 3 / 4));
    sound.stopMusic();
    sound.stopEffect(effect);
    ASSERT_TRUE(outputReaches(0));
}

TEST_F(AudioTest, WithoutADeviceSoundsStillRunTheirCourse) {
    setenv("SDL_AUDIODRIVER", "absent", true);
    sound.setMusicVolume(0.1f);
    sound.playMusic("tone.wav", true);
    const auto effect = sound.playEffect("tone.wav");
    EXPECT_NE(effect, Audio::kNoEffect);
    // With no device to consume the sound, its twentieth of a second must still pass, or code that
    // waits for its end would wait forever. The looping music goes on.
    EXPECT_TRUE(eventually([&] { return !sound.isEffectPlaying(effect); }));
    EXPECT_TRUE(sound.isMusicPlaying());
    EXPECT_EQ(sound.musicVolume(), 0.1f);
    sound.pauseMusic();
    EXPECT_FALSE(sound.isMusicPlaying());
    sound.playMusic("tone.wav", true);
    EXPECT_TRUE(sound.isMusicPlaying());
    sound.playMusic("tone.wav");
    EXPECT_TRUE(eventually([&] { return !sound.isMusicPlaying(); }));
    EXPECT_EQ(log.takeErrors(), "");
}

TEST_F(AudioTest, AStaleHandleLeavesNewerSoundsAlone) {
    const auto stale = sound.playEffect("tone.wav", true);
    sound.stopEffect(stale);
    const auto fresh = sound.playEffect("tone.wav", true);
    // The stopped effect's handle must not reach the newer one, even if that took over its place.
    for (const Audio::Handle handle : {stale, Audio::kNoEffect, -1}) {
        sound.pauseEffect(handle);
        sound.stopEffect(handle);
    }
    EXPECT_TRUE(sound.isEffectPlaying(fresh));
}

TEST_F(AudioTest, AnUnusableSoundIsLoggedOnce) {
    // Twenty bytes end right after the length of the format block, before any of its fields.
    const std::string damaged = folder.write("cut.wav", steadyWave().substr(0, 20));
    for (const char* name : {"absent.wav", "cut.wav", "absent.wav", "cut.wav"}) {
        EXPECT_EQ(sound.playEffect(name), Audio::kNoEffect);
        sound.playMusic(name, true);
        EXPECT_FALSE(sound.isMusicPlaying());
    }
    // Each name is tried four times, twice as an effect and twice as music, yet is reported once.
    EXPECT_EQ(log.takeErrors(), "The sound absent.wav is missing\nThe sound " + damaged + " is damaged\n");
}

}  // namespace
}  // namespace engine
