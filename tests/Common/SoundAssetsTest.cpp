/*
 * Checks the game's sounds against their entries in the audio table. The test walks through the
 * sound numbers, decodes the wave that each entry names into two channels, and reduces each
 * channel to a few measures of level and pitch. Music and effects then get different limits: music
 * must be long, even and able to loop, while an effect must be short, with a quiet start and end.
 */
#include <cmath>
#include <cstring>
#include <numbers>

#include "Common/AudioPlistSet.h"
#include "engine/core/Files.h"
#include "tests/support/game/GameTest.h"

namespace {

constexpr size_t kRate = 44100, kHeaderBytes = 44;

using Samples = std::vector<double>;

// Skips the header and reads 16-bit samples that alternate between the channels: byte 44 gives 44
// / 2 % 2 = 0, byte 46 gives 1. A wave without samples leaves both channels empty, which the
// ASSERT_GT in the test catches before Measures reads samples[0].
std::array<Samples, 2> readChannels(const std::string& name) {
    const std::string wave = engine::files().read(name).value_or("");
    std::array<Samples, 2> channels;
    for (size_t at = kHeaderBytes; at + 1 < wave.size(); at += 2) {
        int16_t sample;
        std::memcpy(&sample, &wave[at], sizeof sample);
        channels[at / 2 % 2].push_back(sample / 32768.0);
    }
    return channels;
}

/// What the ear would notice in one channel.
struct Measures {
    explicit Measures(const Samples& samples) {
        constexpr size_t kWindow = kRate / 10;
        double energy = 0, slopeEnergy = 0, window = 0, most = 0, before = samples[0];
        for (size_t i = 0; i < samples.size(); ++i) {
            // The sample that drops out of the last tenth of a second is subtracted again below,
            // so window stays a running sum over at most 4410 squares.
            const double sample = samples[i], leaving = i >= kWindow ? samples[i - kWindow] : 0;
            peak = std::max(peak, std::abs(sample));
            energy += sample * sample;
            slopeEnergy += (sample - before) * (sample - before);
            window += sample * sample - leaving * leaving;
            most = std::max(most, window);
            before = sample;
        }
        mean = 10 * std::log10(energy / samples.size());
        loudest = 10 * std::log10(most / kWindow);
        // For a low sine of frequency f, slope over level is about 2 pi f / kRate, so this gives
        // back f in hertz.
        brightness = std::sqrt(slopeEnergy / energy) * kRate / (2 * std::numbers::pi);
    }

    double peak = 0;
    double mean, loudest;  ///< in decibels of full scale
    double brightness;     ///< the root-mean-square frequency
};

using SoundAssetsTest = GameTest;

TEST_F(SoundAssetsTest, EverySoundIsSoftCleanAndAsLoudAsItsKind) {
    const AudioPlistSet table("Audio/audio_info.plist");
    for (int number = 0; number < kSoundCount; ++number) {
        const auto sound = static_cast<Sound>(number);
        const SAudioMeta& meta = table.getAudioMeta(sound);
        SCOPED_TRACE(engine::concat(number, " ", meta.name));
        const bool isMusic =
            sound == Sound::GalaxyMusic || sound == Sound::BattleMusic || sound == Sound::InstanceMusic;
        EXPECT_EQ(meta.isEffect(), !isMusic);
        EXPECT_EQ(meta.loop, isMusic);
        EXPECT_EQ(table.isAudioInSameGroup(sound, Sound::GalaxyMusic), isMusic);

        for (const Samples& samples : readChannels(meta.name)) {
            ASSERT_GT(samples.size(), kRate / 20);
            EXPECT_NEAR(double(samples.size()) / kRate, meta.duration, 0.001);
            const Measures measures(samples);
            EXPECT_LT(measures.peak, 0.71);
            EXPECT_GT(measures.brightness, 120) << "too low for a small speaker";
            EXPECT_LT(measures.brightness, 1500);
            EXPECT_NEAR(samples.front(), 0, 0.003);
            if (isMusic) {
                EXPECT_GE(meta.duration, 30);
                EXPECT_NEAR(measures.mean, -25, 1.5);
                // Extends the line through the last two samples by one step: 0.010 and 0.012
                // predict 0.014, which the first sample has to meet when the loop starts over.
                const double expected = 2 * samples.back() - samples.end()[-2];
                EXPECT_NEAR(samples.front(), expected, 0.001) << "the wave must run on across the seam";
                EXPECT_GT(Measures({samples.end() - kRate / 4, samples.end()}).mean, measures.mean - 10);
            } else {
                EXPECT_LT(meta.duration, 4);
                EXPECT_NEAR(measures.loudest, -21.5, 4);
                // The first 22 samples, half a millisecond, must stay below a tenth of the peak,
                // and the last 220 nearly silent, so that neither end clicks.
                EXPECT_LT(Measures({samples.begin(), samples.begin() + kRate / 2000}).peak, measures.peak / 10);
                EXPECT_LT(Measures({samples.end() - kRate / 200, samples.end()}).peak, 0.001);
            }
        }
    }
}

}  // namespace
