#pragma once

#include <map>

#include "sandbox/areas/Buildings.h"
#include "sandbox/areas/Commanders.h"
#include "sandbox/areas/Corps.h"
#include "sandbox/areas/Fleets.h"
#include "sandbox/areas/Galaxy.h"
#include "sandbox/areas/Instances.h"
#include "sandbox/areas/Items.h"
#include "sandbox/areas/Market.h"
#include "sandbox/areas/Player.h"
#include "sandbox/areas/Quests.h"
#include "sandbox/areas/Research.h"
#include "sandbox/areas/Ships.h"
#include "sandbox/areas/Social.h"

namespace sandbox {

/// The complaint about a request that is not as long as it should be.
std::string wrongLength(const SMessage& request, size_t expected);

/// One player's game as the server holds it. It knows nothing of sockets: requests go in through
/// handle(), and answers gather until they are taken.
class World {
    friend class Area;

    struct Route {
        MessageHandler handler;
        size_t shortest, longest;
    };
    std::map<int, Route> routes_;
    std::string outbox_;

public:
    explicit World(Profile profile);
    World(const World&) = delete;

    /// Answers a request. What is wrong, when it has no handler or not the length it should have.
    std::optional<std::string> handle(const SMessage& request);
    void tick();
    /// The state that follows a login, in an order that suits the client.
    void sendStartUp();

    /// Sends a record; the arguments are those of toWire().
    template <std::derived_from<MsgHead> Record>
    void send(const Record& record, const auto&... rest) {
        sendBytes(toWire(record, rest...));
    }
    void sendBytes(std::string_view bytes) { outbox_ += bytes; }
    std::string takeOutbox() { return std::exchange(outbox_, {}); }

    /// Seconds by the engine's clock, which a test moves for the client and the server alike.
    static int64_t now();

    uint64_t accountId = 0;

    Player player{*this};
    Items items{*this};
    Research research{*this};
    Buildings buildings{*this};
    Ships ships{*this};
    Commanders commanders{*this};
    Fleets fleets{*this};
    Corps corps{*this};
    Social social{*this};
    Galaxy galaxy{*this};
    Instances instances{*this};
    Market market{*this};
    Quests quests{*this};

private:
    std::vector<Area*> areas();
};

}  // namespace sandbox
