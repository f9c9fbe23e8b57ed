#pragma once

#include "engine/core/Clock.h"
#include "sandbox/Server.h"

/// One frame of that length on the frozen clock, without drawing.
void runFrame(engine::clock::Duration length = {});

/// Runs frames, in which no time passes, until the condition holds. Throws when it never does.
void waitUntil(const std::function<bool()>& condition, std::string_view what = "a condition");

/// Finds out, by echoes, when client and sandbox have nothing more to say to each other.
class Settler : public engine::Object {
public:
    /// While `isOnline` is false there is nothing to wait for.
    Settler(sandbox::Server& server, std::function<bool()> isOnline);

    /// Waits until every request has been sent and answered and every answer dispatched, and likewise
    /// for the requests that those led to. A lost connection is waited for.
    void settle();

private:
    /// The server's count of traffic when an echo passed through it.
    uint32_t roundTrip();

    sandbox::Server& server_;
    std::function<bool()> isOnline_;
    sandbox::Echo echo_{};
    uint32_t echoesSent_ = 0;
};
