#include "Net/SendMsg.h"

#include "Net/Records/Buildings.h"
#include "Net/Records/Galaxy.h"

RequestBuffer SendMsg::getSendMsg(int id) {
    switch (id) {
            // Login

            // Player

            // Galaxy
        case MSG_REQUEST_GALAXY::kId:
            return getGalaxyInfo();

            // Buildings

            // Ships and fleets

            // Commanders

            // Corps

            // Account

        default:
            return {};
    }
}
