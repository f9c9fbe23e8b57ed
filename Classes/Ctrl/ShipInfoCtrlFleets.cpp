/*
 * Tracks the ships in stock and the player's view of fleets. Fleets live in several maps keyed by
 * fleet id: those of a listed galaxy, the own ones at home, the detailed records and the jumping
 * ones. One fleet can be in more than one map as separate copies, so a move, turn, edit or removal
 * has to reach each copy it concerns. Galaxy lists arrive in pages, and changes to them are
 * announced with a local message.
 */
#include "Ctrl/Arithmetic.h"
#include "Ctrl/GalaxyMapCtrl.h"
#include "Ctrl/Lookup.h"
#include "Ctrl/PlayerInfoCtrl.h"
#include "Net/NetCtrl.h"

namespace {

/// The fleet editor always shows this many templates.
constexpr size_t kTemplateSlots = 3;

// Adds the fleet or overwrites the record with the same id, whereas replace never adds one.
void store(auto& fleets, const auto& fleet) { fleets[int{fleet.fleetId}] = fleet; }

/// Stores a fleet's record only where the map already holds the fleet.
void replace(auto& fleets, const auto& fleet) {
    if (const auto found = fleets.find(int{fleet.fleetId}); found != fleets.end()) found->second = fleet;
}

// Both numbers must match the player's role; the map block alone does not identify a galaxy.
bool isHome(int mapBlock, int galaxyId) {
    const MSG_ROLE_INFO& role = playerState().getPlayerRoleInfo();
    return mapBlock == role.homeMapBlock && galaxyId == role.homeGalaxyId;
}

}  // namespace

int ShipInfoCtrl::getShipNum(int designId) const {
    const MSG_SHIPTEAM_NUM* ships = findById(stock_, designId);
    return ships ? ships->count : 0;
}

void ShipInfoCtrl::AddShipNum(int designId, int count) {
    // The sum is formed in 64 bits so that saturated sees the true total before it is narrowed. A
    // design without stock starts from 0.
    setShipNum(designId, saturated(int64_t{getShipNum(designId)} + count));
}

// The result tells whether the design had an entry, not whether that many ships were there. An
// entry that reaches 0 is dropped.
bool ShipInfoCtrl::DelShipNum(int designId, int count) {
    MSG_SHIPTEAM_NUM* ships = findById(stock_, designId);
    if (!ships) return false;
    ships->count = reduced(ships->count, count);
    if (ships->count == 0) stock_.erase(designId);
    return true;
}

const MSG_RESP_GALAXYSHIP_TEMP* ShipInfoCtrl::GetOwnerTeamInfo(int fleetId) const {
    return findById(homeFleets_, fleetId);
}

const MSG_RESP_SHIPTEAMINFO* ShipInfoCtrl::GetShipTeamInfo(int fleetId) const {
    return findById(fleetDetails_, fleetId);
}

// The map is keyed by fleet, so this walks all of it, and it finds only fleets whose details have
// been received.
const MSG_RESP_SHIPTEAMINFO* ShipInfoCtrl::GetShipTeamInfoByComId(int commanderId) const {
    for (const auto& [id, details] : fleetDetails_) {
        if (details.commanderId == commanderId) return &details;
    }
    return nullptr;
}

const MSG_RESP_VIEWJUMPSHIPTEAM* ShipInfoCtrl::GetJumpshipTeaminfo(int fleetId) const {
    return findById(jumpingFleets_, fleetId);
}

// Looks only in the listed galaxy; a fleet that is not there counts as not own.
bool ShipInfoCtrl::IsOwnShip(int fleetId) const {
    const MSG_RESP_GALAXYSHIP_TEMP* fleet = findById(galaxyFleets_, fleetId);
    return fleet && fleet->side == FleetSide::Own;
}

void ShipInfoCtrl::requestShipteamInfo(int fleetId) const {
    const MSG_ROLE_INFO& role = playerState().getPlayerRoleInfo();
    // The request needs the fleet's galaxy. An own fleet at home uses the home address even while
    // the map shows another galaxy; for the rest, the galaxy on show is taken as the place.
    const GalaxyAddress place =
        IsOwnShipInHome(fleetId) ? GalaxyAddress{role.homeMapBlock, role.homeGalaxyId} : galaxyMap().shownGalaxy();
    net().get_MSG_REQUEST_SHIPTEAMINFO(place.mapBlock, place.galaxyId, fleetId);
}

void ShipInfoCtrl::RemoveTeamInfo(int fleetId) {
    homeFleets_.erase(fleetId);
    galaxyFleets_.erase(fleetId);
    fleetDetails_.erase(fleetId);
}

void ShipInfoCtrl::setCommanderLevel(int fleetId, int level) {
    const auto found = fleetDetails_.find(fleetId);
    // The level is stored in 8 bits, so it has to be within 0 to 255; 300 would be kept as 44.
    if (found != fleetDetails_.end()) found->second.commanderLevel = static_cast<uint8_t>(level);
}

void ShipInfoCtrl::RemoveShipTeamInfoByCommanderID(int commanderId) {
    // RemoveTeamInfo takes the id by value, so it survives the erasing of the very record it was
    // read from.
    if (const auto* details = GetShipTeamInfoByComId(commanderId)) RemoveTeamInfo(details->fleetId);
}

void ShipInfoCtrl::DealTeamModelChange(TeamModel formation, int index, TemplateChange change) {
    if (index < 0) return;
    // An index at or past the end appends: with three templates, 3 and 7 both create the fourth
    // entry. This check must come first, as the branches below use the index directly.
    if (index >= std::ssize(templates_)) {
        templates_.push_back(formation);
    } else if (change == TemplateChange::Remove) {
        templates_.erase(templates_.begin() + index);
    } else {
        templates_[index] = formation;
    }
}

void ShipInfoCtrl::do_MSG_RESP_ARRANGESHIPTEAM(const MSG_RESP_ARRANGESHIPTEAM&,
                                               std::span<const MSG_SHIPTEAM_NUM> ships) {
    // An empty list means that no ships are left. A filled one sets just the designs it names and
    // leaves the others as they were.
    if (ships.empty()) stock_.clear();
    for (const auto& entry : ships) setShipNum(entry.designId, entry.count);
}

void ShipInfoCtrl::do_MSG_RESP_GALAXYSHIP(const MSG_RESP_GALAXYSHIP& answer,
                                          std::span<const MSG_RESP_GALAXYSHIP_TEMP> fleets) {
    const bool atHome = isHome(answer.mapBlock, answer.galaxyId);
    // The first page starts a new list and later pages add to it. The home fleets are cleared only
    // when the home galaxy is listed, so looking at another galaxy does not lose them.
    if (answer.page <= 0) {
        galaxyFleets_.clear();
        if (atHome) homeFleets_.clear();
    }
    for (const auto& fleet : fleets) {
        store(galaxyFleets_, fleet);
        // Other players' fleets can be in the home galaxy too, so the side is tested as well as
        // the place.
        if (atHome && fleet.side == FleetSide::Own) store(homeFleets_, fleet);
    }
    SendClientMessage(MSG_LOCAL_SHIPTEAM_CHANGED);
}

void ShipInfoCtrl::do_MSG_RESP_CREATESHIPTEAM(const MSG_RESP_CREATESHIPTEAM& answer) {
    store(galaxyFleets_, answer.fleet);
    if (isHome(answer.mapBlock, answer.galaxyId) && answer.fleet.side == FleetSide::Own)
        store(homeFleets_, answer.fleet);
    SendClientMessage(MSG_LOCAL_SHIPTEAM_CHANGED);
}

void ShipInfoCtrl::do_MSG_RESP_EDITSHIPTEAM(const MSG_RESP_EDITSHIPTEAM& answer) {
    // A fleet edited elsewhere gives back its fuel, but does not join the galaxy that is shown.
    replace(galaxyFleets_, answer.fleet);
    if (answer.he3Returned != 0 && isHome(answer.mapBlock, answer.galaxyId)) {
        playerState().addCommonResource(Resource::He3, answer.he3Returned, Notify::Yes);
    }
    replace(homeFleets_, answer.fleet);
    SendClientMessage(MSG_LOCAL_SHIPTEAM_CHANGED);
}

void ShipInfoCtrl::do_MSG_RESP_DELSHIPTEAMBROADCAST(const MSG_RESP_DELSHIPTEAMBROADCAST& notice) {
    RemoveTeamInfo(notice.fleetId);
}

void ShipInfoCtrl::do_MSG_RESP_MOVESHIPTEAM(const MSG_RESP_MOVESHIPTEAM& answer) {
    // The two maps hold separate copies, so both must move. Either pointer is null when its map
    // lacks the fleet.
    for (auto* fleet : {findById(galaxyFleets_, answer.fleetId), findById(homeFleets_, answer.fleetId)}) {
        if (!fleet) continue;
        fleet->x = static_cast<int8_t>(answer.x);
        fleet->y = static_cast<int8_t>(answer.y);
    }
}

void ShipInfoCtrl::do_MSG_RESP_DIRECTIONSHIPTEAM(const MSG_RESP_DIRECTIONSHIPTEAM& answer) {
    for (auto* fleet : {findById(galaxyFleets_, answer.fleetId), findById(homeFleets_, answer.fleetId)}) {
        if (fleet) fleet->facing = answer.facing;
    }
}

void ShipInfoCtrl::addFuel(int fleetId, int64_t he3) {
    MSG_RESP_SHIPTEAMINFO* details = findById(fleetDetails_, fleetId);
    // The negative amount makes reduced add: loading 500 calls reduced(he3, -500), and unloading
    // passes -500 here, which subtracts. Fleets that are not the player's at home are left alone.
    if (details && IsOwnShipInHome(fleetId)) details->he3 = reduced(details->he3, -he3);
}

void ShipInfoCtrl::do_MSG_RESP_LOADSHIPTEAM(const MSG_RESP_LOADSHIPTEAM& answer) {
    playerState().reduceCommonResource(Resource::He3, answer.he3, Notify::Yes);
    addFuel(answer.fleetId, answer.he3);
}

void ShipInfoCtrl::do_MSG_RESP_UNLOADSHIPTEAM(const MSG_RESP_UNLOADSHIPTEAM& answer) {
    playerState().addCommonResource(Resource::He3, answer.he3, Notify::Yes);
    // Widened first, so that the sign change is done in 64 bits.
    addFuel(answer.fleetId, -int64_t{answer.he3});
}

void ShipInfoCtrl::do_MSG_SHIPTEAMHOLDGALAXY(const MSG_SHIPTEAMHOLDGALAXY&,
                                             std::span<const MSG_HOLDGALAXY_TEMP> galaxies) {
    heldGalaxies_.assign(galaxies.begin(), galaxies.end());
}

void ShipInfoCtrl::do_MSG_RESP_JUMPGALAXYSHIP(const MSG_RESP_JUMPGALAXYSHIP& answer) {
    // Makes room before adding by dropping the oldest entries until one less than the limit
    // remains. With a limit of 5 and 5 entries, one goes and the new one becomes the fifth.
    if (jumpGalaxies_.size() >= kJumpGalaxiesKept) {
        jumpGalaxies_.erase(jumpGalaxies_.begin(), jumpGalaxies_.end() - (kJumpGalaxiesKept - 1));
    }
    jumpGalaxies_.push_back(answer);
}

void ShipInfoCtrl::do_MSG_RESP_SHIPTEAMINFO(const MSG_RESP_SHIPTEAMINFO& details) {
    // This must run before the record is stored, since old points at the entry about to be
    // overwritten. The old commander is released first, then the new one is tied to the fleet. The
    // first details of a fleet change no commander here.
    if (const auto* old = GetShipTeamInfo(details.fleetId); old && old->commanderId != details.commanderId) {
        CCommanderCtrl& commanders = playerState().GetCommanderInfoCtrl();
        commanders.shipTeamCommanderChanged(old->commanderId, kNoFleet);
        commanders.shipTeamCommanderChanged(details.commanderId, details.fleetId);
    }
    store(fleetDetails_, details);
    if (auto* fleet = findById(homeFleets_, details.fleetId)) {
        // The home list's ship count is rebuilt from the slots, summed in 64 bits and then brought
        // into the field's range.
        int64_t ships = 0;
        for (const MSG_SHIPTEAM_BODY& slot : details.slots) ships += slot.count;
        fleet->ships = saturated(ships);
    }
}

void ShipInfoCtrl::do_MSG_RESP_TEAMMODELINFO(const MSG_RESP_TEAMMODELINFO&, std::span<const TeamModel> templates) {
    templates_.insert(templates_.end(), templates.begin(), templates.end());
    // A message with one template is followed by two blank ones; with three or more nothing is
    // added.
    for (size_t count = templates.size(); count < kTemplateSlots; ++count) templates_.emplace_back();
}

void ShipInfoCtrl::do_MSG_RESP_VIEWJUMPSHIPTEAM(const MSG_RESP_VIEWJUMPSHIPTEAM& details) {
    store(jumpingFleets_, details);
}
