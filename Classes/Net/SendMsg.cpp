/*
 * Turns a bare request id into a finished request, for those that need no argument from the
 * caller. One switch picks the builder, mostly one that SendMsg inherits from its group's struct;
 * the cases that need login data fetch it from net() and pass it on. The case labels are the
 * records' own kId constants, so two cases with the same id would not compile.
 */
#include "Net/SendMsg.h"

#include "Net/NetCtrl.h"
#include "Net/Records/Buildings.h"
#include "Net/Records/Commanders.h"
#include "Net/Records/Galaxy.h"
#include "Net/Records/Login.h"
#include "Net/Records/Research.h"

RequestBuffer SendMsg::getSendMsg(int id) {
    switch (id) {
            // Login
        case MSG_CLIENT_LOGINTOG::kId:
            return getMsgLoginToGame(net().loginData(), takeSequenceNumber());
        case MSG_REQUEST_PLAYERINFO::kId:
            return getPlayerInfo();
        case MSG_GAME_CLOSECLIENT::kId:
            return getCloseClient();
        case MSG_GAME_CLIENTACTIVE::kId:
            return getMsgHeatbeat(net().loginData(), takeSequenceNumber());
        case MSG_REQUEST_LOGININFO::kId:
            // Built from the login data alone: unlike the two cases above that read it, this one
            // is given no sequence number.
            return getMsgRequestServerInfo(net().loginData());

            // Player
        case MSG_REQUEST_USEPROPS::kId:
            return getRequestUseProps();
        case MSG_REQUEST_TASKINFO::kId:
            return getMsgTaskInfo();
        case MSG_REQUEST_ADDPACK::kId:
            return get_MSG_REQUEST_ADDPACK();
        case MSG_REQUEST_ONLINEAWARD::kId:
            return get_MSG_REQUEST_ONLINEAWARD();
        case MSG_REQUEST_GETONLINEAWARD::kId:
            return get_MSG_REQUEST_GETONLINEAWARD();

            // Galaxy
        case MSG_REQUEST_GALAXY::kId:
            return getGalaxyInfo();

            // Buildings
        case MSG_REQUEST_BUILDINFO::kId:
            return getRequestBuildInfo();
        case MSG_REQUEST_TECHUPGRADEINFO::kId:
            return get_MSG_REQUEST_TECHUPGRADEINFO();
        case MSG_REQUEST_TIMEQUEUE::kId:
            return get_MSG_REQUEST_TIMEQUEUE();

            // Ships and fleets
        case MSG_REQUEST_CREATESHIPINFO::kId:
            return get_MSG_REQUEST_CREATESHIPINFO();
        case MSG_REQUEST_SHIPBODYUPGRADEINFO::kId:
            return get_MSG_REQUEST_SHIPBODYUPGRADEINFO();
        case MSG_REQUEST_LOADSHIPTEAMALL::kId:
            return get_MSG_REQUEST_LOADSHIPTEAMALL();

            // Commanders
        case MSG_REQUEST_COMMANDERINFOARRANGE::kId:
            // The record type is all that stamp() is given here, so the caller has no field to
            // fill.
            return stamp<MSG_REQUEST_COMMANDERINFOARRANGE>();
        case MSG_REQUEST_EXTRACT_COMMANDERCARD::kId:
            return get_MSG_REQUEST_EXTRACT_COMMANDERCARD();

            // Corps
        case MSG_REQUEST_CONSORTIAATTACK_NOTICE::kId:
            return get_MSG_REQUEST_CONSORTIAATTACK_NOTICE();

            // Account
        case MSG_REQUEST_START_RATING::kId:
            return get_MSG_REQUEST_START_RATING();

        // An id whose builder needs arguments ends here too. SendPool::push() ignores an empty
        // buffer, so queueing this result sends nothing.
        default:
            return {};
    }
}
