/*
 * Spoils the answers of a sandbox server at random. The constructor hooks alter into the server's
 * faults, and alter then edits an answer's bytes in place or takes them away. Between the player's
 * acts, act sets the rate that alter reads, pushes out the answers alter held back, and cuts
 * links. The mutex guards the rate, the held answers and the generator that alter draws from,
 * while act draws from its caller's. The rate starts at zero, so nothing is spoiled until act
 * picks another.
 */
#include "tests/monkey/Saboteur.h"

#include "engine/core/Strings.h"

namespace {

constexpr double kRates[] = {0, 0.02, 0.1, 0.3, 0.6};
constexpr const char* kHarmNames[] = {"truncated", "corrupted", "repeated", "delayed", "withheld"};

template <class T>
T between(std::mt19937_64& chance, T low, T high) {
    return std::uniform_int_distribution<T>(low, high)(chance);
}

bool oneIn(std::mt19937_64& chance, int count) { return between(chance, 1, count) == 1; }

}  // namespace

Saboteur::Saboteur(sandbox::Server& server, uint64_t seed) : server_(server), chance_(seed) {
    // The hook holds a pointer to this object, so the destructor has to take it away again.
    server_.faults()->alterAnswer = [this](int, std::string& bytes) { alter(bytes); };
}

Saboteur::~Saboteur() { server_.faults()->alterAnswer = nullptr; }

void Saboteur::alter(std::string& bytes) {
    const std::lock_guard lock(mutex_);
    // The draw lies in [0, 1), so a rate of 0 spoils nothing. Empty answers leave here too, which
    // keeps size() - 1 below from wrapping round.
    if (bytes.empty() || std::uniform_real_distribution<>(0, 1)(chance_) >= rate_) return;
    const auto harm = static_cast<Harm>(between(chance_, 0, kHarms - 1));
    ++harmed_[harm];
    switch (harm) {
        case Truncate:
            // Keeps 0 to size() - 1 bytes, so at least one is lost.
            bytes.resize(between<size_t>(chance_, 0, bytes.size() - 1));
            break;
        case Corrupt:
            for (int count = between(chance_, 1, 4); count > 0; --count) {
                // Drawn as an int, since the standard distribution does not take char types. A
                // place may be hit twice or get the value it had.
                bytes[between<size_t>(chance_, 0, bytes.size() - 1)] = static_cast<char>(between(chance_, 0, 255));
            }
            break;
        case Repeat:
            bytes += std::string(bytes);
            break;
        case Delay:
            // The exchange leaves the answer empty for now; act pushes the held copy later.
            delayed_.push_back(std::exchange(bytes, {}));
            break;
        case Withhold:
            bytes.clear();
            break;
        case kHarms:
            break;
    }
}

std::string Saboteur::act(std::mt19937_64& chance) {
    std::string done;
    if (oneIn(chance, 8)) {
        const double rate = kRates[between<size_t>(chance, 0, std::size(kRates) - 1)];
        const std::lock_guard lock(mutex_);
        rate_ = rate;
        done = engine::concat("spoils ", rate * 100, "% of answers");
    }
    if (oneIn(chance, 4)) {
        std::vector<std::string> late;
        {
            const std::lock_guard lock(mutex_);
            // Taken out under the lock but pushed after it, so that alter does not wait on the
            // mutex during the pushes.
            late.swap(delayed_);
        }
        // They go to whichever connection is open now, which may not be the one that asked.
        if (!late.empty() && server_.connectionsOpen() > 0) {
            for (const std::string& answer : late) server_.push(answer);
            done += engine::concat(done.empty() ? "" : ", ", "lets ", late.size(), " delayed answers go");
        }
    }
    if (oneIn(chance, 60)) {
        const bool reset = oneIn(chance, 2);
        reset ? server_.resetLinks() : server_.dropLinks();
        ++drops_;
        done += engine::concat(done.empty() ? "" : ", ", reset ? "resets" : "closes", " every link");
    }
    return done;
}

std::string Saboteur::tally() const {
    const std::lock_guard lock(mutex_);
    std::string text;
    for (int harm = 0; harm < kHarms; ++harm) text += engine::concat(harmed_[harm], ' ', kHarmNames[harm], ", ");
    return engine::concat(text, drops_, " links dropped");
}
