#pragma once

#include <benchmark/benchmark.h>

// Speed is shown as a ratio: name a benchmark `<group>/ours` and its yardsticks `<group>/<other>`,
// and the program ends by printing ours over each of them.

/// Opens the off-screen window, of the design size, for the first benchmark that asks. Ends the program if it cannot.
void needWindow();

/// Marks the benchmark as failed, and with it the program.
void failBenchmark(benchmark::State& state, const char* reason);
