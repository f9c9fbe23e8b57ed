/*
 * Renders a score into the bytes of a 16-bit stereo WAV file. Each ear is made separately: its
 * notes are added up, passed through a simulated room and filtered. The two are then joined into a
 * loop or trimmed together, so that they keep the same length, and scaled to the wanted loudness.
 * Noise comes from fixed seeds, so a score gives the same sound on each run.
 */
#include "SoundsSynthesiser.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <random>

namespace assets {
namespace {

constexpr int kRate = 44100;  // the mixer's own, so that nothing is resampled across a loop's seam
// The bytes that toWave() writes before the samples, and the size of one frame: two channels of
// two bytes. secondsOf() relies on both.
constexpr int kHeaderBytes = 44, kFrameBytes = 4;
constexpr double kTurn = 2 * std::numbers::pi;
constexpr double kLowest = 30, kHighest = 5000;
constexpr double kPeakLimit = 0.7;
constexpr double kSilence = 0.001;  // 60 decibels down

using Samples = std::vector<double>;
using Stereo = std::array<Samples, 2>;

size_t frames(double seconds) { return std::lround(seconds * kRate); }

/// Rises from 0 to 1 without a corner at either end.
double ease(double x) { return x >= 1 ? 1 : x <= 0 ? 0 : x * x * (3 - 2 * x); }

/// A gentle filter: six decibels an octave.
struct LowPass {
    explicit LowPass(double cutoff) : rate(1 - std::exp(-kTurn * cutoff / kRate)) {}
    // Moves a fixed share of the way towards the input; at 5000 hertz that share is about 0.51.
    // The last output stays in `level`, where addRoom() reads it again.
    double operator()(double input) { return level += rate * (input - level); }

    double rate, level = 0;
};

/// Noise of a given pitch and width, at about the strength of a sine whatever they are.
struct NoiseBand {
    double operator()(double frequency, double width) {
        // The cap holds the rate at about 0.71, because a recursive filter like this one runs away
        // when its steps get too large.
        const double rate = kTurn * std::min(frequency, kHighest) / kRate;
        const double white = 2.0 * chance() / chance.max() - 1;
        band += rate * (white - low - width * band);
        low += rate * band;
        return low * std::sqrt(3 * width / rate);
    }

    std::minstd_rand chance;
    double low = 0, band = 0;
};

// Adds to what the channel already holds. `side` is -1 for the left ear and 1 for the right.
// Nothing checks the end of the channel, so it must reach past the note, which synthesise() sees
// to.
void addNote(Samples& channel, const Note& note, double side, unsigned seed) {
    constexpr double kDulling = 0.4;  // how much sooner each higher harmonic dies, as on a struck string
    // Each ear takes half the detuning: a chorus of 12 cents puts one 6 cents up and the other 6
    // down, hence 2400 rather than 1200.
    const double pitch = note.frequency * std::exp2(side * note.chorus / 2400);
    // The squares of both ears' gains add up to the same whatever the pan: 0 gives each ear about
    // 0.71, and 1 gives the right ear everything.
    const double gain = note.gain * std::sqrt((1 + side * note.pan) / 2);
    const double length = note.hold + note.release;
    // Factors for one frame. A harmonic's weight is `brightness` to the power of its index, so the
    // third, at index 2, dies 1 + 2 * 0.4 = 1.8 times as fast as the first.
    const double fall = std::exp(-1 / (note.decay * kRate)), dull = std::pow(fall, kDulling);
    const double settle = std::exp(-1 / (note.glideTime * kRate));
    const double* partials = note.partials.data();
    const size_t partialCount = note.partials.size(), count = frames(length);
    double* out = channel.data() + frames(note.start);

    NoiseBand noise{std::minstd_rand(seed)};
    // A glide of 12 starts the bend at 1, which is double the pitch, and -12 starts it at -0.5,
    // which is half. The bend then shrinks towards 0.
    double phase = 0, level = 1, brightness = 1, bend = std::exp2(note.glide / 12) - 1;
    // Stops early once the level is 80 decibels down; with a decay of 0.1 that is after about 0.92
    // seconds.
    for (size_t i = 0; i < count && level > kSilence / 10; ++i, level *= fall, brightness *= dull) {
        const double time = double(i) / kRate, frequency = pitch * (1 + bend);
        if (bend > 1e-9 || bend < -1e-9) bend *= settle;
        double value = 0;
        if (note.noise > 0) {
            value = noise(frequency, note.noise);
        } else {
            // Each harmonic follows from the two below it.
            phase += kTurn * frequency / kRate;
            // Uses sin((n+1)x) = 2 cos(x) sin(nx) - sin((n-1)x), so a frame needs one sine and one
            // cosine however many harmonics there are.
            const double step = 2 * std::cos(phase);
            double below = 0, harmonic = std::sin(phase), weight = 1;
            for (size_t n = 0; n < partialCount; ++n, weight *= brightness) {
                value += harmonic * partials[n] * weight;
                const double above = step * harmonic - below;
                below = harmonic;
                harmonic = above;
            }
        }
        // The two eases overlap when a note is shorter than its attack: it then never reaches full
        // strength, but still starts and ends at zero.
        out[i] += value * gain * level * ease(time / note.attack) * ease((length - time) / note.release);
    }
}

/// Delay lines that feed each other. Their lengths are primes, and differ for each ear, so that no echo stands out.
void addRoom(Samples& channel, const Score& score, size_t ear) {
    constexpr size_t kLines = 8;
    constexpr size_t kDelays[2][kLines] = {{601, 887, 1153, 1487, 1871, 2269, 2741, 3253},
                                           {659, 829, 1229, 1423, 1949, 2203, 2833, 3167}};
    constexpr double kWallCutoff = 3500;
    constexpr double kSway = 20, kSwayRate = 0.07;  // in frames and hertz: a still room would ring at some notes
    struct Line {
        Samples past;
        double keep;
        LowPass wall{kWallCutoff};
        double* slot = nullptr;
    };
    Line lines[kLines];
    for (size_t n = 0; n < kLines; ++n) {
        // A line is passed once per delay, so its loss is set to add up to 60 decibels over `room`
        // seconds whatever its length. For 1487 frames and a room of 0.6 seconds, `keep` is about
        // 0.68.
        lines[n] = {Samples(kDelays[ear][n]), std::pow(kSilence, kDelays[ear][n] / (score.room * kRate))};
    }
    size_t time = 0;
    for (double& sample : channel) {
        double sum = 0, heard = 0;
        for (size_t n = 0; n < kLines; ++n) {
            Line& line = lines[n];
            // This slot holds the oldest sample. It is read now and overwritten only after all
            // lines have been heard.
            line.slot = &line.past[time % kDelays[ear][n]];
            // Runs from 0 to 40 frames, which shortens the delay by that much; even the shortest
            // line, at 601 frames, is far longer. Each line sways at its own speed.
            const double sway = kSway * (1 + std::sin(kTurn * kSwayRate * (n + 3) * time / kRate + n));
            const auto past = [&](size_t ahead) { return line.past[(time + size_t(sway) + ahead) % line.past.size()]; };
            sum += line.wall(std::lerp(past(0), past(1), sway - std::floor(sway)) * line.keep);
            heard += n % 2 ? line.wall.level : -line.wall.level;
        }
        // Taking a quarter of the sum from each line mixes them without changing their total
        // energy, so only `keep` and the walls make the room fade. The sum must be complete first,
        // hence the second loop.
        for (Line& line : lines) *line.slot = sample + line.wall.level - sum * 2 / kLines;
        sample += heard * score.space / std::sqrt(double(kLines));
        ++time;
    }
}

void soften(Samples& channel) {
    LowPass first(kHighest), second(kHighest), rumble(kLowest);
    // Taking away what lies below 30 hertz leaves a high-pass; the two filters in a row then fall
    // by twelve decibels an octave.
    for (double& sample : channel) sample = second(first(sample - rumble(sample)));
}

double magnitude(const Stereo& sound, size_t frame) {
    return std::max(std::abs(sound[0][frame]), std::abs(sound[1][frame]));
}

double peakOf(const Stereo& sound) {
    double peak = 0;
    for (size_t i = 0; i < sound[0].size(); ++i) peak = std::max(peak, magnitude(sound, i));
    return peak;
}

/// Lays what rings on past the end over the start, then starts at a quiet sample so that the first play has no click.
void closeLoop(Stereo& sound, size_t length) {
    for (Samples& channel : sound) {
        // With a loop of 2 seconds, what sounds at 2.5 is added at 0.5. The remainder also folds
        // tails longer than the loop.
        for (size_t i = length; i < channel.size(); ++i) channel[i % length] += channel[i];
        channel.resize(length);
    }
    size_t start = 0;
    for (size_t i = 0; i < std::min(length, frames(0.2)); ++i) {
        if (magnitude(sound, i) < magnitude(sound, start)) start = i;
    }
    // Turning the whole loop round keeps its seam intact, since the end still runs into the start.
    // The shift stays below 0.2 seconds.
    for (Samples& channel : sound) std::rotate(channel.begin(), channel.begin() + start, channel.end());
}

// Cuts what lies 60 decibels under the peak and fades the last 0.03 seconds to zero. At least one
// frame remains. In a silent sound the floor is 0, which no sample is below, so its length stays.
void trimTail(Stereo& sound) {
    const double floor = peakOf(sound) * kSilence, fade = frames(0.03);
    size_t length = sound[0].size();
    while (length > 1 && magnitude(sound, length - 1) < floor) --length;
    for (Samples& channel : sound) {
        channel.resize(length);
        for (size_t i = 0; i < length; ++i) channel[i] *= ease((length - 1 - i) / fade);
    }
}

/// The root mean square of the loudest stretch of that many frames.
double loudnessOf(const Stereo& sound, size_t window) {
    const auto power = [&](size_t i) { return (sound[0][i] * sound[0][i] + sound[1][i] * sound[1][i]) / 2; };
    double sum = 0, most = 0;
    for (size_t i = 0; i < sound[0].size(); ++i) {
        // A running sum: each frame enters once and leaves again `window` frames later. If the
        // window is the whole sound, the largest sum is the total, which gives a loop's mean.
        sum += power(i) - (i >= window ? power(i - window) : 0);
        most = std::max(most, sum);
    }
    return std::sqrt(most / window);
}

std::string toWave(const Stereo& sound, double gain) {
    static_assert(std::endian::native == std::endian::little);
    std::string wave;
    // Appends numbers as they lie in memory, so their C++ types decide the widths in the header:
    // int takes four bytes and int16_t two.
    const auto put = [&](auto... numbers) {
        (wave.append(reinterpret_cast<const char*>(&numbers), sizeof numbers), ...);
    };
    constexpr int16_t kPcm = 1, kChannels = 2, kBits = 16;
    const uint32_t bytes = sound[0].size() * kFrameBytes;
    wave += "RIFF";
    put(bytes + kHeaderBytes - 8);
    wave += "WAVEfmt ";
    put(16, kPcm, kChannels, kRate, kRate * kFrameBytes, int16_t(kFrameBytes), kBits);
    wave += "data";
    put(bytes);
    for (size_t i = 0; i < sound[0].size(); ++i) {
        // The gain must keep samples within -1 to 1, or they would not fit 16 bits. With the peak
        // limit of 0.7 the largest is about 22937.
        for (const Samples& channel : sound) put(int16_t(std::lround(channel[i] * gain * INT16_MAX)));
    }
    return wave;
}

}  // namespace

std::string synthesise(const Score& score) {
    double end = score.loop;
    for (const Note& note : score.notes) end = std::max(end, note.start + note.hold + note.release);

    Stereo sound;
    for (size_t ear = 0; ear < sound.size(); ++ear) {
        // One and a half times `room` leaves space for the echoes to fall by 90 decibels after the
        // last note.
        sound[ear].resize(frames(end + score.room * 1.5));
        // Starts again for each ear, so a note has the same noise in both, while notes differ from
        // one another.
        unsigned seed = 0;
        for (const Note& note : score.notes) addNote(sound[ear], note, ear ? 1 : -1, ++seed);
        addRoom(sound[ear], score, ear);
        soften(sound[ear]);
    }
    // Must come before the loudness is measured, because folding in the tail changes it.
    score.loop > 0 ? closeLoop(sound, frames(score.loop)) : trimTail(sound);

    const double loudness = loudnessOf(sound, frames(score.loop > 0 ? score.loop : 0.1));
    // A silent sound, for instance with all gains 0, would otherwise divide by zero.
    if (loudness == 0) return toWave(sound, 0);
    // The smaller gain wins, so a sound with sharp peaks may end up quieter than asked. A loudness
    // of -19 aims at about 0.11 of full scale.
    return toWave(sound, std::min(std::pow(10, score.loudness / 20) / loudness, kPeakLimit / peakOf(sound)));
}

double secondsOf(const std::string& wave) { return double(wave.size() - kHeaderBytes) / kFrameBytes / kRate; }

}  // namespace assets
