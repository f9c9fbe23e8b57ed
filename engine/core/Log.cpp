/*
 * Passes log lines to one replaceable sink, with a mutex shared by write() and setSink().
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>

#include "engine/core/Object.h"

namespace engine::log {
namespace {

struct Output {
    std::mutex mutex;
    Sink sink = [](Level level, std::string_view line) {
        const char* prefix = level == Level::Error ? "error: " : "";
        // The explicit length is needed because a string_view need not end in a null character.
        std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(line.size()), line.data());
    };
};

}  // namespace

Sink setSink(Sink sink) {
    auto& output = service<Output>();
    const std::lock_guard lock(output.mutex);
    return std::exchange(output.sink, std::move(sink));
}

void write(Level level, std::string_view line) {
    auto& output = service<Output>();
    const std::lock_guard lock(output.mutex);
    // The sink runs with the mutex held, so it must not log or call setSink() itself. An empty
    // sink drops the line.
    if (output.sink) output.sink(level, line);
}

}  // namespace engine::log
