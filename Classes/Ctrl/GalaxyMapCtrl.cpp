/*
 * Shares one map controller, made on first use, that subscribes itself to the map records. Areas
 * that arrive go to the back of a queue and are taken from the front, so they come out in order of
 * arrival. The visited galaxy is kept apart from the home address in the role record, which is
 * what gets shown while no visit is on.
 */
#include "Ctrl/GalaxyMapCtrl.h"

#include "Ctrl/Arithmetic.h"
#include "Ctrl/PlayerInfoCtrl.h"

namespace {

constexpr int64_t kAreasPerBlock = 3600;

engine::Ref<GalaxyMapCtrl>& instance() { return engine::service<engine::Ref<GalaxyMapCtrl>>(); }

}  // namespace

GalaxyMapCtrl& GalaxyMapCtrl::shareGalaxyMapCtrl() {
    if (!instance()) {
        instance() = engine::make<GalaxyMapCtrl>();
        instance()->initMap();
    }
    return *instance();
}

void GalaxyMapCtrl::releaseGalaxyMapCtrl() {
    // The slot is emptied first, so a use during the unsubscribing makes a new controller, while
    // the pool keeps this one alive for the call.
    if (instance()) ignoreAllMessages(engine::pooled(std::exchange(instance(), nullptr)));
}

void GalaxyMapCtrl::initMap() {
    visit.visiting = visit.fighting = false;
    blockCount_ = 0;
    observeRecords(this, &GalaxyMapCtrl::on_MSG_RESP_MAPBLOCK, &GalaxyMapCtrl::on_MSG_RESP_MAPAREA,
                   &GalaxyMapCtrl::on_MSG_RESP_MAPBLOCKFIGHT, &GalaxyMapCtrl::on_MSG_RESP_MAPBLOCKUSERINFO);
}

// The product is taken in 64 bits; two blocks give 7200.
int GalaxyMapCtrl::MAX_MAPAREAS() const { return saturated(blockCount_ * kAreasPerBlock); }

engine::Point GalaxyMapCtrl::cellCentre(int galaxyId) {
    // Ids run along a column before they go on to the next, and row 0 has the greatest y. Id 0
    // thus lies at x = 55, and 55 pixels short of the map's full height.
    const int column = galaxyId / kGalaxySide, row = galaxyId % kGalaxySide;
    return {(column + 0.5f) * kCellSize, (kGalaxySide - (row + 0.5f)) * kCellSize};
}

std::optional<MSG_RESP_MAPAREA> GalaxyMapCtrl::getFrontMapData() {
    if (areas_.empty()) return std::nullopt;
    const MSG_RESP_MAPAREA oldest = areas_.front();
    areas_.pop_front();
    return oldest;
}

void GalaxyMapCtrl::enterGalaxy(int galaxyId) {
    visit.visiting = true;
    visit.galaxyId = galaxyId;
    visit.mapBlock = 0;
}

void GalaxyMapCtrl::enterGalaxy(const MSG_RESP_MAPAREA_TMP& cell) {
    enterGalaxy(cell.galaxyId);
    visit.fighting = cell.fightFlag == FightFlag::Fight;
    visit.relation = cell.relation;
    visit.fightFlag = cell.fightFlag;
    // A kind with a greater value than SmallStar is kept as SmallStar.
    visit.kind = std::min(GalaxyKind{cell.kind}, GalaxyKind::SmallStar);
}

void GalaxyMapCtrl::returnHome() {
    const MSG_ROLE_INFO& role = playerState().getPlayerRoleInfo();
    // The members not named here return to their defaults, which ends the visit and any fight.
    visit = {.galaxyId = role.homeGalaxyId, .mapBlock = role.homeMapBlock, .kind = GalaxyKind::SmallStar};
}

GalaxyAddress GalaxyMapCtrl::shownGalaxy() const {
    if (visit.visiting) return {visit.mapBlock, visit.galaxyId};
    const MSG_ROLE_INFO& role = playerState().getPlayerRoleInfo();
    return {role.homeMapBlock, role.homeGalaxyId};
}
