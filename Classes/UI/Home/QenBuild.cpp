/*
 * Shows one building as a footprint, a picture with an optional animation, and captions, and
 * carries it through a move. The constructor sets up the nodes around an empty picture and loads
 * the real one in the background. The building stays hidden until loadImageCallback arrives, and
 * what depends on the picture's size is then placed again. A move begins with stateMove, which
 * saves the position, and ends with moveEnd or moveCanceled; both use leaveMoving to undo the
 * effects.
 */
#include "UI/Home/QenBuild.h"

#include "Common/AudioPlayer.h"
#include "Common/Layout/LayoutManager.h"
#include "Common/Palette.h"
#include "Common/QylUtils.h"
#include "Common/Widgets/CustomLabelTTF.h"
#include "Common/Widgets/SButton.h"
#include "Common/Widgets/SProgressBar.h"
#include "Ctrl/GalaxyMapCtrl.h"
#include "Ctrl/PlayerInfoCtrl.h"
#include "SourceCtrl/SourceCtrl.h"
#include "UI/Task/STaskGuideUI.h"
#include "engine/actions/Actions.h"
#include "engine/core/Parse.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/ShapeNode.h"

using namespace engine;

namespace {

constexpr float kPlanetPictureScale = 2.f / 3;
constexpr float kShadowCells = 16;   ///< the footprint that the shadow's picture is drawn for
constexpr float kRangeCells = 3.3f;  ///< the range that the circle's picture is drawn for
constexpr float kNameFadeSeconds = 0.25f;
constexpr int kStationGuideSlot = 61;

const PropertyMap& kindRow(BuildingKind kind) {
    return tables().FindPropertyMap(Table::Building, static_cast<int>(kind));
}

/// The level whose picture and footprint are shown.
int drawnLevel(BuildingKind kind, int level) {
    // Levels count from 0, so a MaxLevel of 5 allows 0 to 4: level 7 is drawn as 4, and -1 as 0.
    return std::max(0, std::min(level, kindRow(kind).integer("MaxLevel") - 1));
}

/// "3:4" or "3,4". A missing number is 0.
Point twoNumbers(std::string_view text, char separator) {
    const size_t at = text.find(separator);
    return {parseInt(text), at == text.npos ? 0 : parseInt(text.substr(at + 1))};
}

/// Empty for none.
std::string animationLayout(BuildingKind kind, int level) {
    const auto banded = [level](const char* stem) {
        // Two levels share a layout: 0 and 1 use number 1, 2 and 3 use number 2, and all from 4 on
        // use number 3.
        return level < 0 ? "" : formatText("%s%d.xml", stem, std::min(level / 2, 2) + 1);
    };
    switch (kind) {
        case BuildingKind::CivicCenter:
            return banded("CityCenterAnim");
        case BuildingKind::CommanderCenter:
            return banded("CommanderCenterAnim");
        case BuildingKind::AllianceCenter:
            return level < 0 ? "" : "AllianceCenterAnim.xml";
        case BuildingKind::Fountain:
            return level < 0 ? "" : "EffigyAnim.xml";
        default:
            return "";
    }
}

}  // namespace

QenBuild* QenBuild::createWithData(Point position, Record* record) {
    if (!record) return nullptr;
    auto* building = create<QenBuild>(record->kind, int{record->level});
    building->setData(record);
    building->setPosition(position);
    return building;
}

QenBuild* QenBuild::createBuilding(BuildingKind kind) {
    // Level -1 stands for a building without a record; its picture and name are those of the first
    // level, "Lv 1".
    auto* building = create<QenBuild>(kind, -1);
    building->AddConfirmButton();
    return building;
}

QenBuild::QenBuild(BuildingKind kind, int level)
    : kind_(kind), class_(buildingClassOf(kind)), name_(kindRow(kind).text("BuildingName")) {
    Node::setVisible(false);
    const Point cells = twoNumbers(buildingRow(kind, drawnLevel(kind, level)).text("OccupationSpace"), ':');
    cells_ = {cells.x, cells.y};

    footprint_ = make<ShapeNode>();
    footprint_->setVisible(false);
    drawFootprint(Footprint::Normal);
    addChild(footprint_, kFootprintOrder);

    if (class_ == BuildingClass::Planet) {
        Sprite* shadow = QylUtils::createSprite("building_shadow.png");
        shadow->setScale(cells_.width / kShadowCells);
        shadow->setOpacity(128);
        addChild(shadow, kGroundOrder);
    }

    picture_ = QylUtils::createSprite("NullFrame.png");
    picture_->setAnchor({0.5f, 0});
    // The anchor is the middle of the picture's lower edge, so it is lowered from the footprint's
    // middle towards the front corner.
    picture_->setPosition(twoNumbers(kindRow(kind).text("Center1"), ',') - Point(0, std::trunc(halfWidth() / 2)));
    addChild(picture_, kPictureOrder);

    nameLabel_ = CustomLabelTTF::create(formatText("%s\nLv %d", name_, std::max(level, 0) + 1), "MagistralC.ttf", 20);
    nameLabel_->setAnchor({0.5f, 0});
    nameLabel_->setColor(palette::kFigure);
    nameLabel_->setVisible(false);
    addChild(nameLabel_, kNameOrder);
    placeCaptions();

    // Has to come first, because the loading and its callback both use pictureFile_.
    updateBuildingFrameName(kind, level);
    textures().loadAsync(pictureFile_, {this, &QenBuild::loadImageCallback});
}

void QenBuild::setData(Record* record) {
    if (!record) return;
    record_ = record;
    index_ = record->index;
    // Compares addresses, not just indexes, because another player's building may have an index
    // that is also in this list.
    listed_ = playerState().GetBulidInfoCtrl().GetBulidInfoInfoByID(index_) == record;
    gridX = record->x;
    gridY = record->y;
    updateBuildingAnimate();
}

QenBuild::Record* QenBuild::record() const {
    // A listed building is looked up afresh at each call and so follows changes in the list.
    // Others use the pointer from setData, which is not owned, so their record has to outlive the
    // building.
    Record* listed = listed_ ? playerState().GetBulidInfoCtrl().GetBulidInfoInfoByID(index_) : nullptr;
    return listed ? listed : record_;
}

int QenBuild::recordLevel() const { return record_ ? record()->level : 0; }

void QenBuild::setDetailData(const MSG_RESP_FIGHTINIT_BUILD_TEMP* figures) {
    if (figures) battleFigures = *figures;
}

void QenBuild::updateBuildingFrameName(BuildingKind kind, int level) {
    level = drawnLevel(kind, level);
    // For a resource planet, the picture comes from other tables. The station's rows count from 1,
    // so level 0 reads row 1; other kinds are found by kind and level.
    const PropertyMap& row = galaxyMap().visit.kind != GalaxyKind::ResourcePlanet ? buildingRow(kind, level)
                             : kind == BuildingKind::SpaceStation
                                 ? tables().FindPropertyMap(Table::StarLevel, level + 1)
                                 : tables().FindPropertyMap(Table::FortificationStar, static_cast<int>(kind), level);
    pictureFile_ = row.text("ImageName") + ".png";
}

void QenBuild::loadImageCallback(Texture*) {
    showPicture();
    if (kind_ == BuildingKind::SpaceStation) STaskGuideUI::getInstance()->setGuideQenBuild(kStationGuideSlot, this);
}

void QenBuild::showPicture() {
    picture_->setFrame(QylUtils::createIconSprite(pictureFile_));
    if (class_ == BuildingClass::Planet) picture_->setScale(kPlanetPictureScale);
    if (animation_) animation_->setPositionX(picture_->contentSize().width / 2);
    placeCaptions();
    placeButtons();
    // A bubble that was shown before the picture came is made again, now that the picture's size
    // is known.
    if (bubble_) {
        removeBuildingIcon();
        showBuildingIcon();
    }
    // Has to be set first, since setVisible shows nothing until then.
    loaded_ = true;
    setVisible(wantsVisible_);
}

void QenBuild::updateBuildingAnimate() {
    picture_->removeChild(animation_);
    animation_ = nullptr;
    const std::string layout = animationLayout(kind_, recordLevel());
    if (layout.empty()) return;
    animation_ = LayoutManager::shareLayoutManager().LoadFromFile(concat(kLayoutFolder, layout), kTouchPriority);
    if (!animation_) return;
    // The layouts count from the footprint's front corner, so that they suit a picture of any width.
    animation_->setPositionX(picture_->contentSize().width / 2);
    picture_->addChild(animation_);
}

float QenBuild::pictureTop() const {
    // The picture stands on its position: a foot at -40 and a height of 300 at a scale of 2/3 put
    // the top at 160. getHitPos then gives 60, halfway up.
    return picture_->position().y + picture_->contentSize().height * picture_->scale();
}

Point QenBuild::getHitPos() const { return {picture_->position().x, (picture_->position().y + pictureTop()) / 2}; }

void QenBuild::placeCaptions() {
    constexpr float kOverlap = 10, kBarRoom = 38;
    // With a top of 160, the bar goes to 150 and the name above it to 188. Without a bar, the name
    // takes 150.
    const float y = pictureTop() - kOverlap;
    if (bar_) bar_->setPosition({0, y});
    nameLabel_->setPosition({0, bar_ ? y + kBarRoom : y});
}

void QenBuild::setVisible(bool visible) {
    // The wish is kept because the picture may still be loading; showPicture applies it later.
    wantsVisible_ = visible;
    Node::setVisible(visible && loaded_);
}

void QenBuild::showName(bool visible) {
    nameLabel_->stopAllActions();
    nameLabel_->setOpacity(255);
    nameLabel_->setVisible(visible);
}

void QenBuild::showBg(bool visible) { footprint_->setVisible(visible); }

void QenBuild::drawFootprint(Footprint look) {
    static constexpr struct {
        Rgba fill, border;
    } kLooks[] = {{{18, 72, 9, 26}, {255, 255, 255, 77}},
                  {{18, 72, 9, 179}, {255, 255, 255, 153}},
                  {{255, 0, 0, 153}, {255, 255, 255, 77}}};
    // For a square footprint the difference is 0, and the corners form a diamond. Unequal sides
    // shift the right corner up or down and the top one sideways; the other two are their mirror
    // images through the origin.
    const float sum = halfWidth(), difference = (cells_.width - cells_.height) / 2 * unit();
    const Point right{sum, difference / 2}, top{difference, sum / 2};
    const auto& colors = kLooks[static_cast<int>(look)];
    // A picture's plinth fills its footprint, so the warning has to lie on top.
    footprint_->setZOrder(look == Footprint::Covered ? kBubbleOrder : kFootprintOrder);
    footprint_->clear();
    footprint_->addPolygon({Point() - right, top, right, Point() - top}, colors.fill, 1, colors.border);
}

bool QenBuild::touchInFrameRect(const Touch& touch) const {
    const Point point = toLocal(touch);
    // The area is a diamond twice as wide as high. With a reach of 100, a touch at {40, 30} is
    // just inside, and {50, 30} gives 110 and is outside.
    return std::abs(point.x) + 2 * std::abs(point.y) <= cells_.width * unit();
}

void QenBuild::guideShowNex(float) { STaskGuideUI::getInstance()->showNext(); }

void QenBuild::stateMove() {
    moving_ = true;
    savePosition();
    nameLabel_->setVisible(true);
    setZOrder(kMovingOrder);
    startAnimation();
}

void QenBuild::moveEnd() {
    savePosition();
    leaveMoving();
}

void QenBuild::moveCanceled() {
    // The position is restored first, because leaveMoving works out the depth from it.
    setPosition(savedPosition_);
    leaveMoving();
}

void QenBuild::leaveMoving() {
    stopAnimation();
    moving_ = false;
    nameLabel_->setVisible(false);
    orderByDepth();
}

// Lower on the map is nearer the front: a building at y 300 gets an order 200 above one at y 500.
// At positive y, both stay below a building that is being moved.
void QenBuild::orderByDepth() { setZOrder(static_cast<int>(kMovingOrder - position().y)); }

void QenBuild::startAnimation() {
    picture_->stopAllActions();
    picture_->setOpacity(255);
    tintFunc();
    nameLabel_->stopAllActions();
    nameLabel_->runAction(actions::fadeIn(kNameFadeSeconds));
    // Relies on the order of the enumeration: a kind inserted between these two would show a range
    // as well.
    if (kind_ >= BuildingKind::ParticleCannon && kind_ <= BuildingKind::ThorCannon) showRange();
}

void QenBuild::tintFunc() {
    using namespace actions;
    // Runs until stopAnimation, which also resets the colour, as the tint may be cut off halfway.
    picture_->runAction(repeatForever(sequence(tintTo(0.6f, {128, 128, 128}), tintTo(0.8f, {}))));
}

void QenBuild::showRange() {
    using namespace actions;
    if (!range_) {
        range_ = QylUtils::createSprite("building_attackrange.png");
        addChild(range_, kGroundOrder);
    }
    // An AttackRange of 33 gives a scale of 10: the circle starts at 7.5, swells to 12 and settles
    // at 10.
    const float scale = buildingRow(kind_, std::max(recordLevel(), 0)).integer("AttackRange") / kRangeCells;
    range_->stopAllActions();
    range_->setScale(scale * 0.75f);
    range_->runAction(sequence(easeOut(scaleTo(0.1f, scale * 1.2f), 2), easeIn(scaleTo(0.1f, scale), 2)));
}

void QenBuild::stopAnimation() {
    picture_->stopAllActions();
    picture_->setOpacity(255);
    picture_->setColor({});
    nameLabel_->stopAllActions();
    nameLabel_->runAction(actions::fadeOut(kNameFadeSeconds));
    removeChild(range_);
    range_ = nullptr;
}

void QenBuild::setIsCovered(bool covered, bool withSound) {
    // Dragging calls this over and over, so the sound and the redrawing are kept to actual
    // changes.
    if (covered != covered_) {
        if (covered && withSound) AudioPlayer::getInstance()->play(Sound::PlaceBlocked);
        covered_ = covered;
        drawFootprint(covered ? Footprint::Covered : Footprint::Selected);
    }
    // Stands outside the check for a change, so that the button matches the state even if it was
    // added after the last change.
    if (confirm_) {
        confirm_->setGrayMode(covered);
        QylUtils::setSpriteGrayMode(confirm_->childByTag(kRingTag), covered);
    }
}
