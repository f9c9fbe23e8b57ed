#pragma once

#include <optional>

#include "engine/core/Clock.h"
#include "engine/core/Strings.h"
#include "sandbox/Server.h"

/// One frame of that length on the frozen clock, without drawing.
void runFrame(engine::clock::Duration length = {});

/// Draws a frame and has the driver finish it, as a frame that the game shows is finished. A software driver keeps
/// what it was given until then, so that unfinished frames would pile up in memory as no player's would.
void drawFrame();

/// Runs frames, in which no time passes, until the condition holds. Throws when it never does.
void waitUntil(const std::function<bool()>& condition, std::string_view what = "a condition");

/// Waits for the oldest request of that kind that the server has received and nobody has taken.
template <class Request>
Request waitForRequest(sandbox::Server& server) {
    std::optional<Request> request;
    waitUntil([&] { return (request = server.next<Request>()).has_value(); }, engine::concat("request ", Request::kId));
    return *request;
}

/// Finds out, by echoes, when client and sandbox have nothing more to say to each other.
class Settler : public engine::Object {
public:
    /// While `isOnline` is false there is nothing to wait for.
    Settler(sandbox::Server& server, std::function<bool()> isOnline);

    /// Waits until every request has been sent and answered and every answer dispatched, and likewise
    /// for the requests that those led to. A lost connection is waited for.
    void settle();
    /// While offline, as during the loading, no echo can pass. Runs frames in which no time passes until neither
    /// the servers nor the web services have heard or said anything for a while, as the time that is about to
    /// pass would have allowed, or until the game is online.
    void settleOffline();

private:
    /// The server's count of traffic when an echo passed through it.
    uint32_t roundTrip();

    sandbox::Server& server_;
    std::function<bool()> isOnline_;
    sandbox::Echo echo_{};
    uint32_t echoesSent_ = 0;
};
