// A server's byte stream goes through the framing and the dispatch into all controllers. The first
// byte of an input says what the client has received before, and the second how the rest is split.

#include <filesystem>
#include <fstream>
#include <random>

#include "Common/AssetPaths.h"
#include "Ctrl/PlayerInfoCtrl.h"
#include "Net/MessageFramer.h"
#include "Net/NetCtrl.h"
#include "Net/Records/Login.h"
#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/Random.h"
#include "engine/platform/Window.h"
#include "engine/scene/Director.h"
#include "sandbox/World.h"

// Supplied by libFuzzer itself. It is declared here so that the custom mutator can fall back on
// it.
extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

namespace {

using namespace std::chrono_literals;
using Records = std::vector<std::string>;

constexpr size_t kPrefixSize = 2;
// The head keeps a record's size in 16 bits.
constexpr size_t kLongestRecord = UINT16_MAX;

/// Nothing, a new player's start-up and an established player's.
std::array<std::string, 3> histories;
/// At least one record of every id that is observed.
Records samples;

MsgHead headOf(std::string_view bytes) {
    MsgHead head;
    // The bytes are copied because a place in a stream need not be aligned for a MsgHead.
    bytes.copy(reinterpret_cast<char*>(&head), sizeof head);
    return head;
}

// Makes any bytes a sound record. They are padded with zeros to at least a head or cut to 65535
// bytes, and the head is then overwritten so that its size is the true one. The id is passed in
// because the old head may be damaged.
std::string withHead(std::string record, uint16_t id) {
    record.resize(std::clamp(record.size(), sizeof(MsgHead), kLongestRecord));
    return record.replace(0, sizeof(MsgHead), bytesOf(MsgHead{static_cast<uint16_t>(record.size()), id}));
}

MessageBatch messagesOf(std::string_view stream) {
    static MessageFramer framer;
    // The last stream may have ended in the middle of a message or broken the framing.
    framer.reset();
    MessageBatch messages;
    // Whether the stream was sound does not matter here: the caller works with what could be
    // framed.
    std::ignore = framer.feed(stream, messages);
    return messages;
}

// The strings own their bytes, so they can be changed after the messages are gone.
Records recordsOf(std::string_view stream) {
    Records records;
    for (const auto& message : messagesOf(stream)) records.emplace_back(message->getMsgData(), message->GetMsgLength());
    return records;
}

// One process runs many inputs. Controllers, clock and random numbers are therefore put back each
// time, or an input would behave differently depending on those before it.
void startAfresh() {
    PlayerInfoCtrl::releasePlayerInfoCtrl();
    engine::pool::drain();
    engine::clock::freeze(std::chrono::sys_days(2026y / 3 / 14));
    engine::random::seed(1);
    net().initSocketData();
    playerState().initMesageFunc();
}

// Cuts the stream into chunks as a socket might deliver them: seven bytes with a chunk size of 3
// arrive as 3, 3 and 1. Messages are posted after each chunk, and an unsound chunk is the last,
// though its own batch is still posted. The chunk size must not be 0, as the loop would then make
// no headway.
void receive(std::string_view stream, size_t chunkSize = std::string_view::npos) {
    static MessageFramer framer;
    framer.reset();
    for (bool sound = true; sound && !stream.empty();) {
        const std::string_view chunk = stream.substr(0, chunkSize);
        stream.remove_prefix(chunk.size());
        MessageBatch batch;
        sound = framer.feed(chunk, batch);
        net().postMessages(batch);
    }
}

/// Lets the controllers' timers work on what they were given.
void passSeconds(int count) {
    for (int second = 0; second < count; ++second) {
        // The clock is frozen and moves only here, so it has to keep step with the director.
        engine::clock::advance(1s);
        engine::director().update(1);
        engine::pool::drain();
    }
}

/// All that the servers send while the real client starts up against the sandbox's world.
std::string recordStartUp(sandbox::Profile profile) {
    startAfresh();
    sandbox::World world(profile);
    world.send(MSG_RESP_LOGININFO{.hasRole = profile == sandbox::Profile::Established});
    world.send(MSG_RESP_LOGINTOL{.port = 1, .address = "127.0.0.1", .checkOutText = "ticket"});
    world.send(MSG_RESP_LOGINTOG{.playerId = sandbox::Player::kId});
    world.sendStartUp();
    std::string history;
    // Each round gives the world's answers to the client and the client's requests to the world,
    // and then adds the answers to the history. It ends when the world has nothing more to say.
    for (std::string answers; !(answers = world.takeOutbox()).empty(); history += answers) {
        receive(answers);
        for (const RequestBuffer& request : net().takeSendPool()) {
            for (const auto& message : messagesOf(request)) world.handle(*message);
        }
    }
    return history;
}

/// A record of zeros that is long enough for every handler of the id, with room for a few entries.
std::string blankRecord(uint16_t id) {
    // Doubles the length until no handler rejects the record. If one needs 100 bytes, 128 is the
    // first length to pass, and 512 more make the result 640. At 65536 the search gives up, as no
    // record can be longer.
    for (size_t length = 16;; length *= 2) {
        const std::string record = withHead(std::string(length, '\0'), id);
        // The head made by withHead() fits its record, so there is a message to take.
        const auto message = messagesOf(record).front();
        engine::notifications().post(message->GetMsgID(), message);
        if (!message->wasRejected() || length > kLongestRecord) return withHead(record + std::string(512, '\0'), id);
    }
}

void gatherSamples() {
    // The order counts: the first input byte is an index into this list, and the established
    // player comes last, so the client is still in that state when the blank records are tried
    // below.
    histories = {"", recordStartUp(sandbox::Profile::NewPlayer), recordStartUp(sandbox::Profile::Established)};
    std::map<uint16_t, std::string> real;
    // Only the first record of each id is kept.
    for (const std::string& record : recordsOf(histories.back())) real.try_emplace(headOf(record).msgId, record);
    for (const auto& [id, record] : real) samples.push_back(record);
    // An id with a real record gets a blank one as well if it is observed.
    for (uint16_t id = 0; id < MSG_LOCAL_ROLEINFO; ++id) {
        if (engine::notifications().isObserved(std::to_string(id))) samples.push_back(blankRecord(id));
    }
}

void writeSeeds(const std::filesystem::path& corpus) {
    int number = 0;
    const auto write = [&](char history, const std::string& stream) {
        // The zero in second place means that the stream is not split.
        std::ofstream(corpus / engine::concat("seed-", number++), std::ios::binary) << history << '\0' << stream;
    };
    for (const std::string& history : histories) write(0, history);
    // A single record does most after an established player's start-up, the last of the histories.
    for (const std::string& sample : samples) write(histories.size() - 1, sample);
}

/// Changes one record, or the order of all, so that the stream stays sound.
void mutate(Records& records, std::minstd_rand& chance) {
    enum Change { Insert, Remove, Repeat, Cut, PlantNumber, Scramble };
    // Repetition sets the odds: of nine entries three plant a number and two scramble.
    constexpr Change kChanges[] = {Insert,      Remove,      Repeat,   Cut,     PlantNumber,
                                   PlantNumber, PlantNumber, Scramble, Scramble};
    constexpr int32_t kNumbers[] = {0, 1, 2, 3, 10, 100, 127, 255, 32767, -1, -2, INT32_MAX, INT32_MIN};
    constexpr size_t kFixedPart = 64;  // where the results, counts and indexes are
    // Gives a reference into the list, which must not be empty. With no records left the change is
    // therefore always an insertion, which draws from samples.
    const auto anyOf = [&](auto& choices) -> auto& { return choices[chance() % std::size(choices)]; };

    const Change change = records.empty() ? Insert : anyOf(kChanges);
    if (change == Insert || change == Repeat) {
        // This is a copy, since inserting may move the records that it was taken from.
        std::string added = anyOf(change == Insert ? samples : records);
        records.insert(records.begin() + chance() % (records.size() + 1), std::move(added));
        return;
    }
    const auto chosen = records.begin() + chance() % records.size();
    std::string& record = *chosen;
    // Read before the change, so that the record gets its id back afterwards and still reaches the
    // same handlers.
    const uint16_t id = headOf(record).msgId;
    if (change == Remove) {
        records.erase(chosen);
        return;
    }
    if (change == Cut) {
        record.resize(chance() % record.size());
    } else if (change == PlantNumber) {
        // One, two or four bytes.
        const size_t width = size_t{1} << chance() % 3;
        const size_t reach = chance() % 2 ? std::min(record.size(), kFixedPart) : record.size();
        // The place is rounded down to a multiple of the width, as fields are usually aligned: a
        // draw of 30 with four bytes writes at 28. Near the end the record may grow by a few
        // bytes, which withHead() then enters in the head.
        record.replace(chance() % reach / width * width, width, bytesOf(anyOf(kNumbers)).substr(0, width));
    } else {
        // The present size is also the limit, so the record can shrink but not grow.
        record.resize(LLVMFuzzerMutate(reinterpret_cast<uint8_t*>(record.data()), record.size(), record.size()));
    }
    record = withHead(std::move(record), id);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* count, char*** arguments) {
    // Some handlers show a toast or a box.
    auto& window = engine::service<std::unique_ptr<engine::Window>>();
    window = engine::Window::open({"fuzz", {960, 640}, true});
    engine::files().setAssetRoot(ORVANTA_BUILD_DIR "/assets");
    engine::files().setWritablePath(ORVANTA_BUILD_DIR "/runs/Protocol/data");
    useGameAssets();
    if (!window) std::exit(EXIT_FAILURE);
    engine::log::setSink([](auto, auto) {});
    engine::director().replaceScene(engine::create<engine::Scene>());
    engine::director().update(0);

    // This plays both start-ups through the real controllers, so it needs the window, the assets
    // and the running scene from above.
    gatherSamples();
    const std::span options(*arguments + 1, *count - 1);
    // The first argument that is no option is the corpus. libFuzzer calls this function before it
    // reads the corpus, so the seeds count in the same run. When a single file is replayed,
    // nothing is written.
    const auto corpus = std::ranges::find_if(options, [](const char* option) { return option[0] != '-'; });
    if (corpus != options.end() && std::filesystem::is_directory(*corpus)) writeSeeds(*corpus);
    return 0;
}

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned seed) {
    constexpr int kOneIn = 20;
    std::minstd_rand chance(seed);
    // Now and then the framing itself gets broken bytes.
    if (size < kPrefixSize || chance() % kOneIn == 0) return LLVMFuzzerMutate(data, size, maxSize);

    std::string input(reinterpret_cast<const char*>(data), size);
    // Bytes that cannot be framed are lost here, so the result is sound again.
    Records records = recordsOf(std::string_view(input).substr(kPrefixSize));
    mutate(records, chance);
    input.resize(kPrefixSize);
    if (chance() % kOneIn == 0) input[chance() % kPrefixSize] = static_cast<char>(chance());
    for (const std::string& record : records) input += record;
    // Copies at most maxSize bytes, which may cut the last record short, and returns how many
    // there were.
    return input.copy(reinterpret_cast<char*>(data), maxSize);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < kPrefixSize) return 0;
    startAfresh();
    // The remainder makes every byte a valid choice: 5 picks the last of three.
    receive(histories[data[0] % histories.size()]);
    // A second byte of 0 passes the whole size, which is at least 2 here, so the chunk size is
    // never 0.
    receive({reinterpret_cast<const char*>(data) + kPrefixSize, size - kPrefixSize}, data[1] ? data[1] : size);
    passSeconds(2);
    return 0;
}
