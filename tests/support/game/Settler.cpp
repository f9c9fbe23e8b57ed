/*
 * Runs frames on the frozen clock and finds out when client and server have gone quiet. settle()
 * sends numbered echoes through the client's own send queue and compares the traffic counts that
 * they bring back. settleOffline() has no connection to send an echo over, so it watches the
 * server's counters for a stretch of real time instead.
 */
#include "tests/support/game/Settler.h"

#include "Net/Messages.h"
#include "Net/NetCtrl.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

using namespace std::chrono_literals;

void runFrame(engine::clock::Duration length) {
    engine::clock::advance(length);
    engine::director().update(std::chrono::duration<float>(length).count());
    engine::pool::drain();
}

void drawFrame() {
    engine::director().draw();
    engine::renderer().finish();
}

void waitUntil(const std::function<bool()>& condition, std::string_view what) {
    constexpr auto kPatience = 30s;
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    // The condition is checked before the first frame, so one that already holds costs nothing.
    // The limit is in real time, since the game's clock does not move here.
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            throw std::runtime_error(engine::concat("waited in vain for ", what));
        std::this_thread::sleep_for(200us);
        runFrame();
    }
}

Settler::Settler(sandbox::Server& server, std::function<bool()> isOnline)
    : server_(server), isOnline_(std::move(isOnline)) {
    observeMessage(sandbox::Echo::kId,
                   {this, [this](const SMessage& message) { echo_ = message.read<sandbox::Echo>().value(); }});
}

uint32_t Settler::roundTrip() {
    sandbox::Echo echo{};
    // A fresh number for each trip keeps a late echo of an earlier one from ending the wait.
    echo.number = ++echoesSent_;
    // No count of logins is negative, so the first check always sends the echo. Later checks send
    // it again only after a new login.
    int sentInLogin = -1;
    waitUntil(
        [&] {
            if (echo_.number == echo.number || !isOnline_()) return true;
            // A new connection drops what was queued for the one before.
            const int login = server_.logins();
            if (std::exchange(sentInLogin, login) != login) net().pushSendDataToPool(toWire(echo));
            return false;
        },
        "the connection to settle");
    // If the game went offline meanwhile, this is still the count of the last echo. settle() then
    // sees two equal counts and stops.
    return echo_.traffic;
}

void Settler::settle() {
    constexpr int kMostRounds = 1000;
    if (!isOnline_()) return;
    uint32_t traffic = roundTrip();
    for (int round = 0; round < kMostRounds; ++round) {
        // This frame lets the game act on the answers, which may lead to new requests. Counts of
        // 12, 15 and 15 end the loop in its second round, as nothing was added between the last
        // two.
        runFrame();
        const uint32_t before = std::exchange(traffic, roundTrip());
        if (traffic == before) return;
    }
    throw std::runtime_error("client and server never stop talking");
}

void Settler::settleOffline() {
    // Quiet for this long, in real time, means that the client waits for a server or for the player.
    constexpr std::chrono::milliseconds kQuiet = 100ms, kLongest = 10s;
    const auto movement = [this] {
        return std::tuple(server_.traffic(), server_.connectionsMade(sandbox::Port::Login),
                          server_.connectionsMade(sandbox::Port::Game), server_.web()->requested.size());
    };
    const auto start = std::chrono::steady_clock::now();
    auto last = movement();
    auto lastMoved = start;
    while (!isOnline_()) {
        const auto now = std::chrono::steady_clock::now();
        // Movement starts the quiet time anew: if the last came after 40ms, this returns at 140ms
        // or later. Reaching the longest wait is no failure and throws nothing.
        if (now - lastMoved >= kQuiet || now - start >= kLongest) return;
        std::this_thread::sleep_for(1ms);
        runFrame();
        if (const auto seen = movement(); seen != last) {
            last = seen;
            lastMoved = std::chrono::steady_clock::now();
        }
    }
}
