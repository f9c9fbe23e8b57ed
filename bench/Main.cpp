/*
 * Runs the registered benchmarks and turns their times into ratios. Callbacks gathered during
 * static initialisation run once the arguments are parsed, which puts their benchmarks behind the
 * static ones. The reporter collects a time for each group and name and prints the ratios at the
 * end of the run, before the ending tasks. The exit code tells of failure if a benchmark was
 * marked as failed or none matched.
 */
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>

#include "bench/Bench.h"
#include "engine/core/Object.h"
#include "engine/platform/Window.h"

namespace {

bool failed = false;

// A static inside the function exists by the first call, so constructors of static objects in
// other files can add to it in whatever order they run.
std::vector<std::function<void()>>& lastRegistrations() {
    static std::vector<std::function<void()>> registrations;
    return registrations;
}

std::vector<std::function<void()>>& endingTasks() {
    static std::vector<std::function<void()>> tasks;
    return tasks;
}

struct OffscreenWindow {
    std::unique_ptr<engine::Window> window = engine::Window::open({.title = "bench", .offscreen = true});
};

/// Shows one line for each benchmark, the median of its repetitions, and then the ratios.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    RatioReporter() : ConsoleReporter(OO_None) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            // A failed run is printed but kept out of the ratios.
            if (run.error_occurred) return ConsoleReporter::ReportRuns({run});
            // With repetitions only their median passes; a single run has no aggregates and passes
            // itself.
            if (run.repetitions > 1 && run.aggregate_name != "median") continue;
            ConsoleReporter::ReportRuns({run});
            const std::string& arguments = run.run_name.args;
            const std::string& name = run.run_name.function_name;
            const size_t slash = name.rfind('/');
            // "receive/ours" with argument 10000 is stored in group "receive/10000" under "ours".
            // Dividing by the unit's multiplier gives seconds, so 5 ms becomes 0.005 and
            // benchmarks in different units compare.
            groups_[name.substr(0, slash) + (arguments.empty() ? "" : "/" + arguments)][name.substr(slash + 1)] =
                run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
        }
    }

    void Finalize() override {
        std::printf("\n");
        for (const auto& [group, seconds] : groups_) {
            if (!seconds.contains("ours")) continue;
            for (const auto& [other, theirs] : seconds) {
                if (other == "ours") continue;
                std::printf("%s: ours / %s = %.2f\n", group.c_str(), other.c_str(), seconds.at("ours") / theirs);
            }
        }
    }

private:
    std::map<std::string, std::map<std::string, double>> groups_;
};

}  // namespace

void needWindow() {
    if (!engine::service<OffscreenWindow>().window) std::exit(EXIT_FAILURE);
}

RegisterLast::RegisterLast(std::function<void()> registration) {
    lastRegistrations().push_back(std::move(registration));
}

void whenDone(std::function<void()> task) { endingTasks().push_back(std::move(task)); }

void failBenchmark(benchmark::State& state, const char* reason) {
    failed = true;
    // This does not leave the caller, which has to return by itself.
    state.SkipWithError(reason);
}

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;
    for (const auto& registration : lastRegistrations()) registration();
    RatioReporter reporter;
    const size_t count = benchmark::RunSpecifiedBenchmarks(&reporter);
    for (const auto& task : endingTasks()) task();
    benchmark::Shutdown();
    return failed || count == 0 ? EXIT_FAILURE : EXIT_SUCCESS;
}
