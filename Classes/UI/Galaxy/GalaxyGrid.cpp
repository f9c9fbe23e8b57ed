/*
 * Draws one galaxy of the map as a button with a plate of icons and names, made to be filled again
 * and again. setData copies a record and sets the pictures, but leaves the cell hidden with its
 * labels out of date. updataTxt then writes the labels, and setInWinVisible may show the cell from
 * then on. setFree returns it to the pool by clearing the id in its record, which is what marks a
 * cell as in use.
 */
#include "UI/Galaxy/GalaxyGrid.h"

#include "Common/LocalizedString.h"
#include "Common/QylUtils.h"
#include "Common/Widgets/TouchPriority.h"
#include "Ctrl/GalaxyMapCtrl.h"
#include "engine/core/Strings.h"
#include "engine/scene/Layer.h"
#include "engine/text/Label.h"

using namespace engine;

namespace {

using StarFace = MSG_RESP_MAPAREA_TMP::StarFace;

constexpr Size kCell{GalaxyMapCtrl::kCellSize, GalaxyMapCtrl::kCellSize};
constexpr Point kPlatePlace{46, 56}, kHomePlace{60, 20}, kEmblemPlace{88, 98}, kFlagPlace{0, 80};
constexpr Point kOwnerPlace{223, 86}, kCorpsPlace{223, 112}, kLevelPlace{125, 137};
constexpr float kFontSize = 16, kNameWidth = 184, kEmblemWidth = 48;
constexpr int kLastEmblem = 57;
constexpr float kTapSlop = 10;

constexpr Rgba kRangeColor{192, 64, 64, 51};
/// In cells. Each step of the range adds a pair.
constexpr Point kRangeSquares[] = {{-1, 0}, {1, 0},  {0, 1},  {0, -1}, {-1, -1}, {1, 1},
                                   {-1, 1}, {1, -1}, {-2, 0}, {2, 0},  {0, 2},   {0, -2}};

constexpr const char* kEmptyFace = "galaxy_def.png";
/// From StarFace::Festive on.
constexpr const char* kSpecialFaces[] = {"funs_", "metal_", "he3_", "all_", "funds_"};

bool isSpecialFace(int type) { return type >= int(StarFace::Festive) && type <= int(StarFace::Funds); }

std::string faceOf(const MSG_RESP_MAPAREA_TMP& galaxy) {
    if (galaxy.kind == GalaxyKind::ResourcePlanet) return "image_11.png";
    const bool isStar = galaxy.kind >= GalaxyKind::SmallStar && galaxy.kind <= GalaxyKind::LargeStar;
    // A place without an owner, or of a kind that is no star, gets the empty face.
    if (!isStar || galaxy.ownerAccountId == galaxy.kNoOwner) return kEmptyFace;
    // Sizes count from 1 at SmallStar, so an owned small star with the Festive face gives
    // "galaxy_funs_1.png".
    const int type = int(galaxy.starFace), size = int(galaxy.kind) - int(GalaxyKind::SmallStar) + 1;
    return concat("galaxy_", isSpecialFace(type) ? kSpecialFaces[type - int(StarFace::Festive)] : "normal_", size,
                  ".png");
}

/// Null for none.
const char* flagOf(const MSG_RESP_MAPAREA_TMP& galaxy) {
    if (galaxy.fightFlag == FightFlag::Fight) return "player_status1.png";
    if (galaxy.fightFlag == FightFlag::Truce) return "player_status2.png";
    // The black flag needs both no fight state and a marker of 0. Any other combination shows no
    // flag.
    return galaxy.fightFlag == FightFlag::None && galaxy.blackFlagMarker == 0 ? "black_flag.png" : nullptr;
}

/// A name that is too long for the plate is squeezed.
void showName(Label& label, std::string_view name) {
    label.setText(name);
    // A name 230 wide is scaled by 184 / 230 = 0.8. Taking the larger width keeps the factor at 1
    // or less, so short names are not stretched.
    label.setScaleX(kNameWidth / std::max(kNameWidth, label.contentSize().width));
}

}  // namespace

bool GalaxyGrid::init() {
    if (!initWithFrameName(kEmptyFace)) return false;
    setCustomTouchSize(kCell);
    setPriority(kMapPriority - 1);
    // A new cell starts out free, until setData gives it a galaxy.
    record_.galaxyId = kNoGalaxy;

    panel_ = make<Node>();
    addChild(panel_);
    range_ = make<Node>();
    range_->setPosition(kCell.center());
    panel_->addChild(range_);
    for (const Point offset : kRangeSquares) {
        const auto square = make<ColorLayer>(kRangeColor, kCell);
        // Half a cell is taken off so that each square is centred on its offset from the middle of
        // this cell.
        square->setPosition(offset * kCell.width - kCell.center());
        range_->addChild(square);
    }
    addIcon("galaxyinfo_back.png", kPlatePlace)->setAnchor({0, 0});
    homeIcon_ = addIcon("home_ico.png", kHomePlace);
    flag_ = addIcon("player_status1.png", kFlagPlace);
    levelBadge_ = addIcon("galaxyinfo_level.png", kLevelPlace);
    corpsIcon_ = addIcon("corp_1.png", kEmblemPlace);
    // Emblems wider than 48 are shrunk to fit, 96 to one half, and smaller ones keep their size.
    corpsIcon_->setScale(kEmblemWidth / std::max(kEmblemWidth, corpsIcon_->contentSize().width));
    HideGrid();
    panel_->setVisible(false);
    return true;
}

Sprite* GalaxyGrid::addIcon(std::string_view picture, Point place) {
    Sprite* icon = QylUtils::createSprite(picture);
    icon->setPosition(place);
    panel_->addChild(icon);
    return icon;
}

void GalaxyGrid::setData(const MSG_RESP_MAPAREA_TMP& record) {
    // The copy comes first, because the steps below read the member and not the argument.
    record_ = record;
    initColorLayer();
    initCamp();
    initCorpIco();
    initFlag();
    initStarFace();
    initTextStr();
    HideGrid();
}

void GalaxyGrid::setFree() {
    record_.galaxyId = kNoGalaxy;
    setVisible(false);
    // Ends a press under way, so that lifting the finger does not count as a tap on whatever
    // galaxy fills the cell next.
    cancelPress();
}

bool GalaxyGrid::isEmpty() const {
    return record_.ownerAccountId == record_.kNoOwner && record_.kind != GalaxyKind::ResourcePlanet;
}

void GalaxyGrid::initColorLayer() {
    // Each step of range shows one more pair: range 0 shows 2 squares, range 2 shows 6, and from
    // range 5 on all 12 are visible. This relies on the order of kRangeSquares.
    int left = (record_.range + 1) * 2;
    for (Node* square : range_->children()) square->setVisible(left-- > 0);
}

void GalaxyGrid::initCamp() { homeIcon_->setVisible(getIsHome()); }

void GalaxyGrid::initCorpIco() {
    corpsIcon_->setVisible(record_.corpsLevel != record_.kNoCorps);
    levelBadge_->setVisible(corpsIcon_->isVisible());
    if (!corpsIcon_->isVisible()) return;
    // Emblem numbers above 57 fall back to picture 0.
    const int emblem = record_.corpsEmblem > kLastEmblem ? 0 : record_.corpsEmblem;
    corpsIcon_->setFrame(QylUtils::createIconSprite(concat("corp_", emblem, ".png")));
}

void GalaxyGrid::initFlag() {
    const char* picture = flagOf(record_);
    flag_->setVisible(picture != nullptr);
    if (picture) flag_->setFrame(QylUtils::createIconSprite(picture));
}

void GalaxyGrid::initStarFace() {
    setUpFrame(faceOf(record_));
    // An empty place has no plate, and hiding the panel hides its icons and labels at once.
    panel_->setVisible(!isEmpty());
}

void GalaxyGrid::initTextStr() {
    ownerName_ = record_.ownerName.str();
    if (ownerName_.empty())
        ownerName_ = LocalizedString(record_.kind == GalaxyKind::ResourcePlanet ? "BattleTXT09" : "NewText10");
    // Kept apart from the record because setFree clears the id there, while getEnterGalaxyById can
    // still find the cell by this one.
    storedGalaxyId_ = record_.galaxyId;
    // The labels may still hold the previous galaxy's names, so the cell stays hidden until
    // updataTxt has run.
    labelsBuilt_ = false;
    setVisible(false);
}

void GalaxyGrid::updataTxt() {
    // Labels are created on first use and kept for later galaxies, so refilling a cell just
    // changes their texts.
    if (!ownerLabel_) {
        const auto addText = [this](Point place) {
            auto label = make<Label>("", "MagistralC", kFontSize, Size(), HAlign::Center, VAlign::Center);
            label->setPosition(place);
            panel_->addChild(label);
            return label;
        };
        ownerLabel_ = addText(kOwnerPlace);
        corpsLabel_ = addText(kCorpsPlace);
        levelLabel_ = addText(kLevelPlace);
    }
    labelsBuilt_ = true;
    const bool hasCorps = record_.corpsLevel != record_.kNoCorps;
    showName(*ownerLabel_, ownerName_);
    showName(*corpsLabel_, hasCorps ? record_.corpsName.view() : "");
    // Corps levels are stored from 0, so a stored 0 reads as 1.
    levelLabel_->setText(hasCorps ? std::to_string(record_.corpsLevel + 1) : "");
}

void GalaxyGrid::setOwnerName(std::string_view name) {
    // Both copies must change: the map compares the record's name with the player's, while the
    // label is written from ownerName_.
    record_.ownerName = name;
    ownerName_ = name;
    updataTxt();
}

void GalaxyGrid::setFightFlag(FightFlag flag) {
    record_.fightFlag = flag;
    initFlag();
}

void GalaxyGrid::changeStarFace(int type) {
    // Lets callers pass any queue type. Those outside Festive to Funds leave the star as it was.
    if (!isSpecialFace(type)) return;
    record_.starFace = static_cast<StarFace>(type);
    initStarFace();
}

void GalaxyGrid::setInWinVisible(bool inWindow) {
    // Each condition can hide the cell on its own. The map calls this on every frame, so a cell
    // appears soon after its labels are built.
    setVisible(inWindow && labelsBuilt_ && (showEmpty_ || !isEmpty()) && !isFree());
}

// The map hears the touch too, so that a drag may begin on a star.
void GalaxyGrid::updateRegistration() {
    if (isRunning()) touches().addTargeted(this, getPriority(), false);
}

void GalaxyGrid::onTouchMoved(Touch& touch) {
    // Small tremors still count as a tap: a move by (7, 7) is about 9.9 long and passes, while (8,
    // 8) is about 11.3 and turns the press into a drag.
    if ((touch.location() - touch.startLocation()).length() > kTapSlop) cancelPress();
}

void GalaxyGrid::onTouchEnded(Touch& touch) {
    // A press cancelled by a drag or by setFree ends here without reaching the button's tap
    // handling.
    if (isPressed()) SButton::onTouchEnded(touch);
}
