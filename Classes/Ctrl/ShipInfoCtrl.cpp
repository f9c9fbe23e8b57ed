/*
 * Connects the ship data to the server's messages, resets it, and works out countdowns. Times are
 * stored as the seconds left at a given moment and are never ticked down; the time left is
 * computed whenever it is asked for.
 */
#include "Ctrl/ShipInfoCtrl.h"

#include "Ctrl/Arithmetic.h"
#include "Ctrl/PlayerInfoCtrl.h"
#include "Net/Records/Instances.h"

namespace {

int countedDown(int seconds, engine::clock::TimePoint since) {
    // 90 seconds stored 30.9 seconds ago give 60, as the elapsed time is cut to whole seconds.
    return reduced(seconds, std::chrono::duration_cast<std::chrono::seconds>(engine::clock::now() - since).count());
}

}  // namespace

// Correct only if storedAt is set whenever the order's time is. SetShipInfo replaces the order but
// leaves storedAt alone.
int BuildShipInfoTempEx::secondsLeft() const { return countedDown(order.remainingSeconds, storedAt); }

int ShipBodyUpgradeInfo::secondsLeft() const { return countedDown(remainingSeconds, storedAt); }

void ShipInfoCtrl::Init() {
    // A new handler has to be added to this list as well as declared. The empty ones are listed
    // too.
    subscribe(this, &ShipInfoCtrl::do_MSG_RESP_CREATESHIPMODEL, &ShipInfoCtrl::do_MSG_RESP_SHIPMODELINFO,
              &ShipInfoCtrl::do_MSG_RESP_SHIPMODELINFODEL, &ShipInfoCtrl::do_MSG_RESP_TRADESHIPMODELINFO,
              &ShipInfoCtrl::do_MSG_RESP_CREATESHIPINFO, &ShipInfoCtrl::do_MSG_RESP_CREATESHIP,
              &ShipInfoCtrl::do_MSG_RESP_CANCELSHIP, &ShipInfoCtrl::do_MSG_RESP_SPEEDSHIP,
              &ShipInfoCtrl::do_MSG_RESP_SHIPCREATINGCOMPLETE, &ShipInfoCtrl::do_MSG_RESP_DESTROYSHIP,
              &ShipInfoCtrl::do_MSG_RESP_SHIPBODYINFO, &ShipInfoCtrl::do_MSG_RESP_SHIPBODYUPGRADE,
              &ShipInfoCtrl::do_MSG_RESP_SPEEDSHIPBODYUPGRADE, &ShipInfoCtrl::do_MSG_RESP_SHIPBODYUPGRADECOMPLETE,
              &ShipInfoCtrl::do_MSG_RESP_SHIPBODYUPGRADEINFO, &ShipInfoCtrl::do_MSG_RESP_ARRANGESHIPTEAM,
              &ShipInfoCtrl::do_MSG_RESP_GALAXYSHIP, &ShipInfoCtrl::do_MSG_RESP_CREATESHIPTEAM,
              &ShipInfoCtrl::do_MSG_RESP_EDITSHIPTEAM, &ShipInfoCtrl::do_MSG_RESP_DELSHIPTEAMBROADCAST,
              &ShipInfoCtrl::do_MSG_RESP_MOVESHIPTEAM, &ShipInfoCtrl::do_MSG_RESP_DIRECTIONSHIPTEAM,
              &ShipInfoCtrl::do_MSG_RESP_LOADSHIPTEAM, &ShipInfoCtrl::do_MSG_RESP_UNLOADSHIPTEAM,
              &ShipInfoCtrl::do_MSG_SHIPTEAMHOLDGALAXY, &ShipInfoCtrl::do_MSG_RESP_JUMPGALAXYSHIP,
              &ShipInfoCtrl::do_MSG_RESP_SHIPTEAMINFO, &ShipInfoCtrl::do_MSG_RESP_TEAMMODELINFO,
              &ShipInfoCtrl::do_MSG_RESP_VIEWJUMPSHIPTEAM, &ShipInfoCtrl::do_MSG_RESP_TARGETSHIPTEAM,
              &ShipInfoCtrl::do_MSG_RESP_LOADSHIPTEAMALL, &ShipInfoCtrl::do_MSG_RESP_GOTORESOURCESTAR,
              &ShipInfoCtrl::do_MSG_RESP_UNIONFLAGSHIP, &ShipInfoCtrl::do_MSG_RESP_UPGRADEFLAGSHIP,
              &ShipInfoCtrl::do_MSG_RESP_EDITSHIPTEAM2, &ShipInfoCtrl::do_MSG_RESP_ECTYPESTATE);
}

// The market and corps designs, the listed galaxy's fleets, the fleet details and the jumping
// fleets are left as they are. A new member that belongs to the player needs a line here, or it
// outlives the reset.
void ShipInfoCtrl::clear() {
    ownDesigns_.clear();
    deletedDesigns_.clear();
    queue_.clear();
    maxShipsPerOrder_ = 0;
    // Back to its starting value of 1, not 0, like the initialiser in the class.
    lastBuildAmount_ = 1;
    // Empties the learned ids and the running upgrades of both kinds.
    hulls_ = parts_ = {};
    upgradeSpeedUpPercent_ = 0;
    stock_.clear();
    homeFleets_.clear();
    templates_.clear();
    heldGalaxies_.clear();
    jumpGalaxies_.clear();
}

void ShipInfoCtrl::SendClientMessage(ClientNotification id) { PlayerInfoCtrl::SendClientMessage(id); }
