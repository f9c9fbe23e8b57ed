#pragma once

#include "Net/Requests/AccountRequests.h"
#include "Net/Requests/BuildingRequests.h"
#include "Net/Requests/CommanderRequests.h"
#include "Net/Requests/CorpsRequests.h"
#include "Net/Requests/FleetRequests.h"
#include "Net/Requests/GalaxyRequests.h"
#include "Net/Requests/InstanceRequests.h"
#include "Net/Requests/LoginRequests.h"
#include "Net/Requests/MarketRequests.h"
#include "Net/Requests/PlayerRequests.h"
#include "Net/Requests/ShipRequests.h"
#include "Net/Requests/SocialRequests.h"

/// Builds every request. It holds no state.
struct SendMsg : AccountBuilders,
                 BuildingBuilders,
                 CommanderBuilders,
                 CorpsBuilders,
                 FleetBuilders,
                 GalaxyBuilders,
                 InstanceBuilders,
                 LoginBuilders,
                 MarketBuilders,
                 PlayerBuilders,
                 ShipBuilders,
                 SocialBuilders {
    /// A request that needs nothing but what the client already holds; empty for any other id.
    static RequestBuffer getSendMsg(int id);
};

/// Every request operation of the network controller.
struct RequestOperations : AccountRequests,
                           BuildingRequests,
                           CommanderRequests,
                           CorpsRequests,
                           FleetRequests,
                           GalaxyRequests,
                           InstanceRequests,
                           MarketRequests,
                           PlayerRequests,
                           ShipRequests,
                           SocialRequests {};
