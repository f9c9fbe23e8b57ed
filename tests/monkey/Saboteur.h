#pragma once

#include <mutex>
#include <random>
#include <string>
#include <vector>

#include "sandbox/Server.h"

/// Makes the sandbox a poor server: now and then it truncates, corrupts, repeats, delays or withholds an
/// answer, and drops the link. Its chances come from the seed it is given, the moments from the threads.
class Saboteur {
public:
    Saboteur(sandbox::Server& server, uint64_t seed);
    ~Saboteur();
    Saboteur(const Saboteur&) = delete;

    /// Between two acts of the player: may change how often answers are spoiled, let delayed ones go,
    /// or drop the link. Says what it did, or nothing.
    std::string act(std::mt19937_64& chance);

    /// How many answers have been spoiled in each way, for the summary.
    std::string tally() const;

private:
    enum Harm { Truncate, Corrupt, Repeat, Delay, Withhold, kHarms };

    void alter(std::string& bytes);

    sandbox::Server& server_;
    mutable std::mutex mutex_;
    std::mt19937_64 chance_;
    double rate_ = 0;
    std::vector<std::string> delayed_;
    int harmed_[kHarms] = {};
    int drops_ = 0;
};
