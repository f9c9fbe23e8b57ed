#include "Net/SendMsg.h"

#include "Net/Records/Buildings.h"

RequestBuffer SendMsg::getSendMsg(int id) {
    switch (id) {
            // Login

            // Player

            // Galaxy

            // Buildings

            // Ships and fleets

            // Commanders

            // Corps

            // Account

        default:
            return {};
    }
}
