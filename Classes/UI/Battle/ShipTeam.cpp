/*
 * Draws one fleet from its record. init makes both hull sprites at once, showFacing puts one of
 * them on the layer and mirrors it if needed, and the count label hangs below. Losses travel as a
 * text message: postLosses sends a fleet id and a number, and onLosses applies them only in a
 * sprite whose fightRecord has that id.
 */
#include "UI/Battle/ShipTeam.h"

#include <sstream>

#include "Common/QylUtils.h"
#include "Ctrl/Arithmetic.h"
#include "Ctrl/GalaxyMapCtrl.h"
#include "Ctrl/PlayerInfoCtrl.h"
#include "SourceCtrl/SourceCtrl.h"
#include "UI/Battle/BattleMap.h"
#include "UI/MainUI/MainUICtrl.h"
#include "engine/actions/Actions.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "engine/text/AtlasLabel.h"

using namespace engine;

namespace {

constexpr float kHullScale = 0.6f, kCountGap = 2, kHitReach = 50;
constexpr Point kHullPlace{10, 10};
constexpr Size kDigitSize{16, 16};
constexpr Color kPulseColor{64, 64, 64};
constexpr float kDimTime = 0.21f, kBrightenTime = 0.28f;
/// A relation that the map never gives, but whose holders count as allies too.
constexpr GalaxyRelation kAllied{3};

/// "fleet lost", in decimal.
using LossText = FixedText<128>;

Sprite* createHull(const std::string& name) {
    Sprite* hull = QylUtils::createSprite(name + ".png");
    hull->setScale(kHullScale);
    hull->setPosition(kHullPlace);
    return hull;
}

}  // namespace

const char* fleetDigitsFor(FleetSide side) {
    constexpr const char *kOwn = "digital_fnt_green.png", *kAlly = "digital_fnt_blue.png",
                         *kEnemy = "digital_fnt_red.png";
    if (side == FleetSide::Own) return kOwn;
    if (BattleMap::getBattleType() == BattleType::Instance ||
        MainUICtrl::shareMainUICtrl()->getCurrentDialogID() == DLG_SEctypeMapUI) {
        return kEnemy;
    }
    const auto& visit = galaxyMap().visit;
    // Visiting a galaxy that is neither the corps' nor allied makes its attackers blue and its
    // holders red. Otherwise, as when not visiting at all, holders are blue and attackers red.
    const bool foreign = visit.visiting && visit.relation != GalaxyRelation::Corps && visit.relation != kAllied;
    return side == (foreign ? FleetSide::Attacker : FleetSide::Holder) ? kAlly : kEnemy;
}

ShipTeam* ShipTeam::createWithData(const MSG_RESP_GALAXYSHIP_TEMP& fleet) { return createAndInit<ShipTeam>(fleet); }

bool ShipTeam::init() {
    const PropertyMap& hull = tables().FindPropertyMapBySecond(Table::ShipBody, record.hullId);
    if (!Layer::init() || hull.empty()) return false;
    // So that it is scaled about its place on the grid.
    setAnchor({0, 0});
    front_ = createHull(hull.text("ImageFile1"));
    back_ = createHull(hull.text("ImageFile2"));
    // Must run before the label is placed: image_ is null until this picks a hull, and the label's
    // height depends on it.
    showFacing();

    const char* digits = fleetDigitsFor(record.side);
    Texture* texture = textures().load(digits);
    if (!texture) reportMissing(AssetKind::Image, digits);
    count_ = make<AtlasLabel>("", texture, kDigitSize, '0');
    count_->setAnchor({0.5, 1});
    // contentSize() is unscaled, hence the factor. A picture 100 high puts the label's top at 10 -
    // 2 - 100 * 0.6 / 2 = -22.
    count_->setPositionY(kHullPlace.y - kCountGap - image_->contentSize().height * kHullScale / 2);
    addChild(count_);
    updateTeamNum();

    observeMessage(MSG_LOCAL_SHIPTEAM_NUM, {this, &ShipTeam::onLosses});
    return true;
}

void ShipTeam::updateDirection(Facing facing) {
    if (facing == record.facing || facing < Facing::Right || facing > Facing::Up) return;
    record.facing = facing;
    showFacing();
}

void ShipTeam::showFacing() {
    const Facing facing = record.facing;
    Sprite* needed = facing == Facing::Left || facing == Facing::Up ? back_ : front_;
    if (needed != image_.get()) {
        // Null on the first call. Later the old hull's pulse is ended, so that it does not come
        // back half dimmed. The new hull does not take the pulse over; stateMove has to be called
        // again.
        if (image_) {
            moveEnd();
            removeChild(image_);
        }
        image_ = needed;
        addChild(image_);
    }
    // Two pictures serve four ways: Right is the front, Down the front mirrored, Left the back, Up
    // the back mirrored.
    image_->setFlippedX(facing == Facing::Down || facing == Facing::Up);
}

void ShipTeam::stateMove() {
    using namespace actions;
    // Without this a second call would stack another endless pulse on the first.
    moveEnd();
    image_->runAction(repeatForever(sequence(tintTo(kDimTime, kPulseColor), tintTo(kBrightenTime, {}))));
}

void ShipTeam::moveEnd() {
    image_->stopAllActions();
    image_->setOpacity(255);
    image_->setColor({});
}

bool ShipTeam::touchInFrameRect(const Touch& touch) const {
    const Point place = toLocal(touch);
    // A rhombus twice as wide as it is high: (50, 0) and (0, 25) lie on its edge, while (30, 15)
    // gives 60 and is outside.
    return std::abs(place.x) + 2 * std::abs(place.y) <= kHitReach;
}

void ShipTeam::updateTeamNum() { count_->setText(std::to_string(record.ships)); }

void ShipTeam::postLosses(int fleetId, int lost) {
    PlayerInfoCtrl::SendClientMessage(MSG_LOCAL_SHIPTEAM_NUM, bytesOf(LossText(formatText("%d %d", fleetId, lost))));
}

void ShipTeam::onLosses(const SMessage& message) {
    const auto text = message.read<LossText>();
    int id = 0, lost = 0;
    // Unreadable text or another fleet's id changes nothing. The id is the fight record's, so
    // setTeamDetailData must have run before a sprite can answer to its fleet.
    if (!text || !(std::istringstream(text->str()) >> id >> lost) || id != fightRecord.fleetId) return;
    record.ships = reduced(int{record.ships}, lost);
    updateTeamNum();
}
