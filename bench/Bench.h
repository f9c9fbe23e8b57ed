#pragma once

#include <benchmark/benchmark.h>

#include <functional>

// Speed is shown as a ratio: name a benchmark `<group>/ours` and its yardsticks `<group>/<other>`,
// and the program ends by printing ours over each of them.

/// Opens the off-screen window, of the design size, for the first benchmark that asks. Ends the program if it cannot.
void needWindow();

/// Marks the benchmark as failed, and with it the program.
void failBenchmark(benchmark::State& state, const char* reason);

/// Registers benchmarks as the program starts, after all that are registered statically, so that a plain run comes to
/// them last. Those that play the game need that, as the others reset the director and the tables.
struct RegisterLast {
    explicit RegisterLast(std::function<void()> registration);
};

/// Runs once all benchmarks have run, while the window is still open.
void whenDone(std::function<void()> task);
