// A burst of 64-byte records, arriving 64 KiB at a time, is framed, queued and posted to one observer.

#include <deque>

#include "Net/MessageFramer.h"
#include "Net/Messages.h"
#include "Net/NetCtrl.h"
#include "bench/Bench.h"

namespace {

struct [[gnu::packed]] Sample : MsgHead {
    static constexpr uint16_t kId = 2500;
    Unread<60> body;
};

// Holds exactly 1024 records of 64 bytes, so no record is split between chunks. bareLoop depends
// on that.
constexpr size_t kChunk = 64 * 1024;

/// `receive` takes one chunk of the stream, and counts what it delivers in `delivered`.
void receiveBursts(benchmark::State& state, int64_t& delivered, auto receive) {
    std::string burst;
    for (int64_t i = 0; i < state.range(); ++i) burst += toWire(Sample{});
    for (auto _ : state) {
        delivered = 0;
        // The last chunk may be shorter: 10,000 records are 640,000 bytes, which makes 9 full
        // chunks and one of 50,176 bytes.
        for (size_t at = 0; at < burst.size(); at += kChunk) receive(std::string_view(burst).substr(at, kChunk));
        if (delivered != state.range()) return failBenchmark(state, "Records were lost");
    }
}

// A chunk is posted only if feed returns true. Otherwise its records go uncounted, and the check
// in receiveBursts fails the benchmark.
void throughTheController(benchmark::State& state) {
    int64_t delivered = 0;
    engine::Object observer;
    observeMessage(Sample::kId, {&observer, [&delivered](const SMessage&) { ++delivered; }});
    MessageFramer framer;
    receiveBursts(state, delivered, [&framer](std::string_view chunk) {
        MessageBatch batch;
        if (framer.feed(chunk, batch)) net().postMessages(batch);
    });
}

// Does the same work with standard containers alone: each record is copied into a heap buffer of
// its own, queued, and handed to a handler that is looked up by its number as text.
void bareLoop(benchmark::State& state) {
    int64_t delivered = 0;
    std::unordered_map<std::string, std::function<void(const char*)>> handlers;
    handlers[std::to_string(Sample::kId)] = [&delivered](const char*) { ++delivered; };
    std::deque<std::unique_ptr<char[]>> queue;
    receiveBursts(state, delivered, [&](std::string_view chunk) {
        MsgHead head;
        // The step uses the head that the body has just read, so msgLength has to be the size of
        // the whole record.
        for (; !chunk.empty(); chunk.remove_prefix(head.msgLength)) {
            std::memcpy(&head, chunk.data(), sizeof head);
            chunk.copy(queue.emplace_back(new char[head.msgLength]).get(), head.msgLength);
        }
        // Delivery starts once the whole chunk is queued, and leaves the queue empty for the next
        // one.
        for (; !queue.empty(); queue.pop_front()) {
            std::memcpy(&head, queue.front().get(), sizeof head);
            handlers.at(std::to_string(head.msgId))(queue.front().get());
        }
    });
}

void bursts(benchmark::internal::Benchmark* benchmark) {
    benchmark->RangeMultiplier(10)->Range(10'000, 1'000'000)->Unit(benchmark::kMillisecond);
}

BENCHMARK(throughTheController)->Name("receive/ours")->Apply(bursts);
BENCHMARK(bareLoop)->Name("receive/floor")->Apply(bursts);

}  // namespace
