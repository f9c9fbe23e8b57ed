/*
 * Holds one player's game together: areas register handlers by request id, handle() finds the one
 * for a request and runs it, and what the areas send gathers in the outbox until somebody takes
 * it. Time moves on only in tick(), which handle() also calls.
 */
#include "sandbox/World.h"

#include "engine/core/Clock.h"
#include "engine/core/Strings.h"

namespace sandbox {

std::string wrongLength(const SMessage& request, size_t expected) {
    return engine::concat("request ", request.GetMsgID(), " has ", request.GetMsgLength(), " bytes in place of ",
                          expected);
}

void Area::route(const RecordHandler& handler, size_t shortest, size_t longest) {
    world.routes_[handler.id] = {handler.handler, shortest, longest};
}

World::World(Profile profile) {
    for (Area* area : areas()) area->populate(profile);
    // Drops whatever was sent while populating; a client gets its state from sendStartUp().
    outbox_.clear();
}

std::vector<Area*> World::areas() {
    // Areas are populated and ticked in this order.
    return {&player, &items,  &research, &buildings, &ships,  &commanders, &fleets,
            &corps,  &social, &galaxy,   &instances, &market, &quests};
}

int64_t World::now() { return engine::clock::seconds(); }

void World::tick() {
    for (Area* area : areas()) area->tick();
}

std::optional<std::string> World::handle(const SMessage& request) {
    const auto found = routes_.find(request.GetMsgIDInt());
    if (found == routes_.end()) return engine::concat("no handler for request ", request.GetMsgID());
    const Route& route = found->second;
    const size_t length = request.GetMsgLength();
    // The complaint names the longest length, even when the request is too short.
    if (length < route.shortest || length > route.longest) return wrongLength(request, route.longest);
    // Settles what has come due, such as a finished building, before the handler looks at it.
    tick();
    route.handler(request);
    return std::nullopt;
}

void World::sendStartUp() {
    galaxy.sendStartUp();
    player.sendRole();
    player.sendResources();
    player.sendNameFlag();
    research.sendStartUp();  // before the designs, whose values depend on it
    ships.sendStartUp();
    fleets.sendStartUp();
    items.sendStartUp();
    commanders.sendStartUp();
    instances.sendStartUp();
    corps.sendStartUp();
    social.sendStartUp();
    player.sendDailyState();
    quests.sendStartUp();
}

}  // namespace sandbox
