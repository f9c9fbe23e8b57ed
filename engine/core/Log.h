#pragma once

#include "engine/core/Strings.h"

/// The log: one line a call, from any thread. The arguments are joined as by concat().
namespace engine::log {

enum class Level { Info, Error };

using Sink = std::function<void(Level, std::string_view line)>;

/// Sends the lines to `sink`, one at a time, and returns the sink before it. They start out going to standard error.
Sink setSink(Sink sink);

void write(Level level, std::string_view line);

void info(const auto&... pieces) { write(Level::Info, concat(pieces...)); }
void error(const auto&... pieces) { write(Level::Error, concat(pieces...)); }

}  // namespace engine::log
