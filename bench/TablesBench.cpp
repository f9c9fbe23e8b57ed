// The same scattered keys, one in nine a miss, looked up in the registry and in a bare hash map.
// `tables` asks for rows by their first key, and `items` for sub-rows by their second.

#include <algorithm>
#include <random>

#include "SourceCtrl/SourceCtrl.h"
#include "bench/Bench.h"
#include "engine/core/Files.h"
#include "tests/support/TempFolder.h"
#include "tests/support/game/TestPack.h"

namespace {

// Measures lookups by key against a plain hash map that serves as the floor. Before timing, the
// registry benchmarks write a pack of generated rows to a temporary folder and load the registry
// from it. All of them then hand a finder to the shared timing loop, which expects a pointer to a
// map, empty on a miss. The registry is shared state, so it is released before loading and again
// after measuring.
constexpr int kRows = 1000, kFirstKey = 3000, kKeyStep = 3;

int keyOf(int row) { return kFirstKey + row * kKeyStep; }

// Each row carries the same number as its own ID and as its item's PropsId, so one set of keys
// fits both lookups.
void loadRegistry() {
    std::string rows;
    for (int row = 0; row < kRows; ++row) {
        rows += engine::concat("<Row ID='", keyOf(row), "'><Item PropsId='", keyOf(row), "'/></Row>");
    }
    const TempFolder folder;
    folder.write(SourceCtrl::kPackName, packWithAllTables({{"xml/base/Props.xml", "<Table>" + rows + "</Table>"}}));
    // The previous root is kept because the registry is loaded with the temporary folder as root;
    // later reads must find the real assets again.
    const std::string root = engine::files().assetRoot();
    engine::files().setAssetRoot(folder.path());
    SourceCtrl::releaseSourceCtrl();
    SourceCtrl::shareSourceCtrl();
    engine::files().setAssetRoot(root);
}

void lookUp(benchmark::State& state, auto find) {
    std::vector<int> keys;
    keys.reserve(kRows + kRows / 8);
    // This makes 1125 keys, 3000 to 6372. Rows end at 5997, so the last 125 keys miss.
    for (int row = 0; row < kRows + kRows / 8; ++row) keys.push_back(keyOf(row));
    // A default-seeded generator gives the same order in every run, which keeps results
    // comparable.
    std::shuffle(keys.begin(), keys.end(), std::mt19937());
    if (std::ranges::count_if(keys, [&](int key) { return !find(key)->empty(); }) != kRows) {
        return failBenchmark(state, "The rows are not found");
    }
    for (auto _ : state) {
        for (const int key : keys) benchmark::DoNotOptimize(find(key));
    }
}

void byFirstKey(benchmark::State& state) {
    loadRegistry();
    lookUp(state, [](int key) { return &tables().FindPropertyMap(Table::Props, key); });
    SourceCtrl::releaseSourceCtrl();
}

void bySecondKey(benchmark::State& state) {
    loadRegistry();
    lookUp(state, [](int key) { return &tables().FindPropertyMapBySecond(Table::Props, key); });
    SourceCtrl::releaseSourceCtrl();
}

void bareMap(benchmark::State& state) {
    std::unordered_map<int, PropertyMap> rows;
    for (int row = 0; row < kRows; ++row) rows[keyOf(row)].set("ID", std::to_string(keyOf(row)));
    lookUp(state, [&rows](int key) {
        const auto found = rows.find(key);
        return found == rows.end() ? &NULL_MAP : &found->second;
    });
}

BENCHMARK(byFirstKey)->Name("tables/ours");
BENCHMARK(bareMap)->Name("tables/floor");
BENCHMARK(bySecondKey)->Name("items/ours");
BENCHMARK(bareMap)->Name("items/floor");

}  // namespace
