#pragma once

#include <string>
#include <vector>

namespace assets {

/// One tone, or one band of noise. Times are in seconds, frequencies in hertz.
struct Note {
    double start, hold, frequency, gain;
    double pan;                     ///< from -1, left, to 1
    double attack, decay, release;  ///< `decay` is the time in which it falls to about a third
    double glide;                   ///< the semitones from its pitch at which it sets out
    double glideTime;
    double chorus;                 ///< the cents by which the two ears are tuned apart
    double noise;                  ///< if positive, the width of a band of noise as a fraction of the pitch
    std::vector<double> partials;  ///< the strengths of the harmonics
};

/// All that makes a sound.
struct Score {
    std::vector<Note> notes;
    double loop = 0;      ///< if positive, the length at which it runs into its own start
    double loudness = 0;  ///< decibels of full scale: a loop's mean, or else the loudest tenth of a second
    double space = 0;     ///< how much of the room is heard
    double room = 0;      ///< the seconds in which the room falls silent
};

/// The bytes of a WAV file, in stereo.
std::string synthesise(const Score& score);
double secondsOf(const std::string& wave);

}  // namespace assets
