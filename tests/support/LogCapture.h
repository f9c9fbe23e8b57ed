#pragma once

#include <mutex>

#include "engine/core/Log.h"

/// Collects the log for as long as it exists.
class LogCapture {
public:
    LogCapture()
        : previous_(engine::log::setSink([this](engine::log::Level level, std::string_view line) {
              const std::lock_guard lock(mutex_);
              all_.append(line) += '\n';
              if (level == engine::log::Level::Error) errors_.append(line) += '\n';
          })) {}
    ~LogCapture() { engine::log::setSink(std::move(previous_)); }

    std::string text() const {
        const std::lock_guard lock(mutex_);
        return all_;
    }

    /// The error lines since the last call.
    std::string takeErrors() {
        const std::lock_guard lock(mutex_);
        return std::exchange(errors_, {});
    }

private:
    mutable std::mutex mutex_;
    std::string all_, errors_;
    engine::log::Sink previous_;
};
