#pragma once

#include <atomic>

/// Counts the network thread's passes, and says when the game server is due a sign of life.
class Heartbeat {
public:
    static constexpr int kUsualDistance = 30000;

    void setRunning(bool running) {
        passes_ = 0;
        running_ = running;
    }
    /// Starts it so that the first beat takes twice the distance.
    void startAfterLogin() {
        passes_ = -distance_;
        running_ = true;
    }
    void setDistance(int passes) { distance_ = passes; }
    void reset() {
        setRunning(false);
        distance_ = kUsualDistance;
    }

    /// Counts one pass. True when a beat is due.
    bool advance() {
        if (!running_ || passes_++ < distance_) return false;
        passes_ = 0;
        return true;
    }

private:
    std::atomic<bool> running_ = false;
    std::atomic<int> passes_ = 0;
    std::atomic<int> distance_ = kUsualDistance;
};
