#pragma once

#include "Net/Record.h"

/// The wire form of one request; empty when there is nothing to send.
using RequestBuffer = std::string;

/// The next sequence number of the connection, and the player's id. Main thread only.
uint32_t takeSequenceNumber();
int32_t ownPlayerId();

/// Gives a request its header, the next sequence number and the player's id.
template <std::derived_from<RequestHead> Request>
RequestBuffer stamp(Request request = {}, size_t length = sizeof(Request)) {
    request.sequence = takeSequenceNumber();
    request.senderId = ownPlayerId();
    return toWire(request, length);
}

/// Puts a request into the connection's send pool.
void queueRequest(RequestBuffer request);

/// An operation of the network controller that takes a builder's arguments and queues what it builds.
template <auto Builder>
struct Queued;

template <class... Arguments, RequestBuffer (*Builder)(Arguments...)>
struct Queued<Builder> {
    void operator()(Arguments... arguments) const { queueRequest(Builder(arguments...)); }
};
