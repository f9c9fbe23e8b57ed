/*
 * Shows one square zone of the galaxy at a time as icons on a touch panel, and leads from there to
 * the galaxy map. Entering the page selects the home zone and requests a scan; the answers fill
 * the records held by the shared radar(), and the page draws icons from those. Filters and zoom
 * redraw from the same records without a new request, while an arrow empties them and scans the
 * next zone after a delay. A tap on the panel or a successful search closes the dialog and moves
 * the map to the place.
 */
#include "UI/Galaxy/RadarScanPage.h"

#include <algorithm>
#include <cmath>

#include "Common/AudioPlayer.h"
#include "Common/LocalizedString.h"
#include "Common/QylUtils.h"
#include "Common/Widgets/Alert.h"
#include "Common/Widgets/CursorTextField.h"
#include "Common/Widgets/SButton.h"
#include "Common/Widgets/SScale9ToggleButton.h"
#include "Ctrl/PlayerInfoCtrl.h"
#include "Ctrl/RadarInfoCtrl.h"
#include "Net/Records/Galaxy.h"
#include "Net/Records/Social.h"
#include "Net/Requests/GalaxyRequests.h"
#include "Net/Requests/SocialRequests.h"
#include "UI/Galaxy/GalaxyCtrl.h"
#include "UI/Galaxy/RadarTouchLayer.h"
#include "UI/MainUI/MainUICtrl.h"
#include "engine/actions/Actions.h"
#include "engine/core/Parse.h"
#include "engine/core/Strings.h"
#include "engine/text/Label.h"

using namespace engine;

namespace {

constexpr int kAreasPerZoneSide = kZoneSide / kAreaSide;
constexpr int kZonesPerColumn = kGalaxySide / kZoneSide;
// Seconds between an arrow press and the scan. A further press starts the wait again, so stepping
// quickly across several zones requests only the last.
constexpr float kScanDelay = 0.7f;
constexpr int kFilterIconTag = 1;  ///< the picture inside each filter toggle
constexpr float kZoomFactors[] = {1, 4.f / 3, 2, 4};
constexpr int kLastZoomStep = std::size(kZoomFactors) - 1;

constexpr float kBlinkSeconds = 0.12f;
constexpr float kIconLift = 15;
// An icon's reach for a tap, about the galaxy's place.
constexpr float kHitSide = 30, kHitBelow = 16, kHitAbove = 38;

/// In the order of their tags.
enum Arrow { kLeft, kRight, kUp, kDown };
// The arrows carry the tags 2 to 5 in the order of the enum, so tag 3 is kRight.
constexpr int kFirstArrowTag = 2;

/// The zone that an arrow leads to, which is the same one at the map's edge.
int zoneBeyond(int zone, int arrow) {
    // Zones are numbered down each column, so a step sideways changes the number by a whole column
    // and a step up or down by 1. With 5 zones in a column, zone 8 is in column 1, row 3: left is
    // 3, right 13, up 7 and down 9.
    const int row = zone % kZonesPerColumn;
    if (arrow == kLeft && zone >= kZonesPerColumn) return zone - kZonesPerColumn;
    if (arrow == kRight && zone + kZonesPerColumn < radar().getTotalBlockCount()) return zone + kZonesPerColumn;
    if (arrow == kUp && row != 0) return zone - 1;
    // Without the test of the row, going down from the last zone of a column would land at the top
    // of the next one.
    if (arrow == kDown && row != kZonesPerColumn - 1) return zone + 1;
    return zone;
}

/// The tags of the toggles.
enum Filter { kAllies = 1, kResources, kStarGates, kBattles };
// In the order of Filter, because onFilterBtnClicked() indexes it with the tag minus kAllies.
constexpr const char* kFilterPictures[] = {"icon_radar_alance", "icon_radar_resource", "icon_radar_stargate",
                                           "icon_radar_battle1"};
// Tags start at 1 and bits at 0: kAllies gives 1, kBattles gives 8, and all four filters together
// make 15.
constexpr unsigned bitOf(int filter) { return 1u << (filter - 1); }

struct Marker {
    std::string_view picture;
    bool blinks = false;
};

// The first match wins, so the order is the priority: a resource planet under attack shows the
// battle icon, and falls back to the resource icon when battles are filtered out. The home galaxy
// needs no filter, but an earlier match still replaces its icon. No marker means that the galaxy
// is neither drawn nor open to a tap.
std::optional<Marker> markerOf(const MSG_RESP_MAPZONE_TMP& galaxy, unsigned filters) {
    const auto on = [filters](Filter filter) { return (filters & bitOf(filter)) != 0; };
    if (on(kBattles) && galaxy.fightFlag == FightFlag::Fight) return Marker{"icon_radar_battle2_01.png", true};
    if (on(kResources) && galaxy.kind == GalaxyKind::ResourcePlanet) return Marker{"icon_radar_resource2_01.png"};
    if (on(kStarGates) && galaxy.kind == GalaxyKind::StarGate) return Marker{"icon_radar_stargate2_01.png"};
    if (on(kAllies) && galaxy.relation == GalaxyRelation::Corps) return Marker{"icon_radar_alance2_01.png"};
    if (galaxy.relation == GalaxyRelation::Home) return Marker{"icon_radar_home.png"};
    return std::nullopt;
}

/// -1 for an empty field.
int numberIn(const CursorTextField& field) { return field.getString().empty() ? -1 : parseInt(field.getString()); }

void leaveForGalaxyMap() {
    MainUICtrl::shareMainUICtrl()->closeDialog();
    MainUICtrl::shareMainUICtrl()->switchView(MAINVIEW_Galaxy);
}

}  // namespace

// Geometry

Point RadarUI_GalaxyIDToCoordinate(int galaxyId) { return {galaxyId / kGalaxySide, galaxyId % kGalaxySide}; }
// The inverse of splitting an id by division and remainder, provided that y is from 0 to
// kGalaxySide - 1. The product is formed in 64 bits, but the result is cut to int, so the caller
// has to bound x.
int RadarUI_CoordinateToGalaxyID(int x, int y) { return static_cast<int>(int64_t{x} * kGalaxySide + y); }
int RadarUI_GalaxyIdToRegionID(int galaxyId) { return areaOfGalaxy(galaxyId); }
// The zone's corner with the smallest x and y, in galaxy coordinates.
Point RadarUI_ZoneOrignalPos(int zone) { return Point(zone / kZonesPerColumn, zone % kZonesPerColumn) * kZoneSide; }

// Regions too are numbered down the columns. If a column had 10 regions and a zone were 2 wide,
// region 37 would be in column 3, row 7, and so in zone column 1, row 3.
RadarScanPage::ZoneCoord RadarScanPage::regionIDToZoneCoord(int region) {
    return {region / kAreasPerColumn / kAreasPerZoneSide, region % kAreasPerColumn / kAreasPerZoneSide};
}

int RadarScanPage::regionIDToZoneID(int region) {
    const auto [column, row] = regionIDToZoneCoord(region);
    return column * kZonesPerColumn + row;
}

int RadarScanPage::galaxyIDToZoneID(int galaxyId) { return regionIDToZoneID(RadarUI_GalaxyIdToRegionID(galaxyId)); }
int RadarScanPage::getMyStayZone() { return galaxyIDToZoneID(playerState().getPlayerRoleInfo().homeGalaxyId); }

// Turns the galaxy's place within the zone into a fraction of the panel and flips y, which grows
// downwards on the map but upwards on the panel. On a panel of 400 by 400, a galaxy a quarter
// across and a quarter down lands at (100, 300). The size includes the zoom, so at twice the scale
// it is (200, 600).
Point RadarScanPage::mapGalaxyIDToRadaPos(int galaxyId) const {
    if (!panel_) return {};
    const Point fraction = (RadarUI_GalaxyIDToCoordinate(galaxyId) - RadarUI_ZoneOrignalPos(zone_)) / kZoneSide;
    const Size size = panel_->getScaledContentSize();
    return {fraction.x * size.width, (1 - fraction.y) * size.height};
}

Point RadarScanPage::mapRadaPosToGalaxyPos(Point place) const {
    const Size size = panel_ ? panel_->getScaledContentSize() : Size();
    // Without a panel, or with one of no size, the divisions below would have a zero divisor.
    if (size.isEmpty()) return {};
    return RadarUI_ZoneOrignalPos(zone_) + Point(place.x / size.width, 1 - place.y / size.height) * kZoneSide;
}

// The page

void RadarScanPage::enter() {
    // Has to come first, since the rest of enter() works through the pointers that it sets.
    findControls();
    updateTouchLayerLayout();
    searchLayer_->setVisible(false);
    for (int filter = kAllies; filter <= kBattles; ++filter) {
        auto* toggle = control<SScale9ToggleButton>(concat("2/", filter));
        toggle->setTapFunc({this, &RadarScanPage::onRadarFilterIconClicked});
        // Index 1 is "on". Every visit starts with all the filters on, whatever an earlier one
        // left, and the bit is set by hand to match the toggle.
        toggle->setToggleIndex(1);
        onFilterBtnClicked(*toggle);
        filters_ |= bitOf(filter);
    }
    // Keeps the zoom step of the last visit and brings the two zoom buttons in line with it.
    setZoomStep(zoomStep_);
    showZone(getMyStayZone());
    requestScanZone(zone_);
    // These two observers last until exit(), whereas the handler for zone data is registered anew
    // by each scan request.
    observeRecords(this, &RadarScanPage::onSearchRsp);
    observeMessage(MSG_RESP_MAPBLOCK::kId, this, &RadarScanPage::onNewLogin);
}

void RadarScanPage::exit() {
    // With no zone set, a late tap or arrow press returns at once.
    zone_ = kNone;
    clear();
    cancelRequestScanZone();
    unregisterNetMessage(MSG_RESP_LOOKUPUSERINFO::kId);
    unregisterNetMessage(MSG_RESP_MAPBLOCK::kId);
}

void RadarScanPage::findControls() {
    using Self = RadarScanPage;
    // The handler's type is left open because some handlers take the sender and others take
    // nothing.
    const auto button = [this](std::string_view path, auto handler) {
        auto* found = control<SButton>(path);
        found->setTapFunc({this, handler});
        return found;
    };
    const auto field = [this](std::string_view path, auto handler) {
        auto* found = control<CursorTextField>(path);
        found->setAcceptTextMask(CursorTextField::INPUT_MASK_DIGITS);
        found->setTextChangeFunc({this, handler});
        return found;
    };
    panel_ = control<RadarTouchLayer>("1/1");
    panel_->setTouchCallback({this, &Self::onTouchRadarPanel});
    for (int arrow = kLeft; arrow <= kDown; ++arrow) {
        arrows_[arrow] = button(concat("1/", kFirstArrowTag + arrow), &Self::onArrowBtnClicked);
    }
    zoomIn_ = button("1/7", &Self::onZoomInBtnClicked);
    zoomOut_ = button("1/8", &Self::onZoomOutBtnClicked);
    zoneLabel_ = control<Label>("3");
    control<SScale9Button>("4")->setTapFunc({this, &Self::onShowSearchBtnClicked});
    control<SScale9Button>("5")->setTapFunc({this, &Self::onDestinationBtnClicked});

    searchLayer_ = control("6");
    button("6/1/2/1", &Self::onCloseSearchLayer);
    playerField_ = field("6/2/2/1", &Self::onUserIDEditChanged);
    xField_ = field("6/2/3/1", &Self::onXEditChanged);
    yField_ = field("6/2/4/1", &Self::onYEditChanged);
    control<SScale9Button>("6/2/5")->setTapFunc({this, &Self::onDoSearchBtnClicked});
}

void RadarScanPage::updateTouchLayerLayout() {
    const Point middle = control("1")->contentSize().center();
    const Point centre = middle - Point(4, 12);
    // Half the panel plus half an arrow, the distance at which an arrow just touches the panel's
    // edge; the small offsets below then adjust it. The nominal size is used, so a zoom kept from
    // earlier does not push the arrows outwards.
    const Point reach = RadarTouchLayer::kNominalSize.center() + arrows_[kLeft]->contentSize().center();
    panel_->setIgnoresAnchor(false);
    panel_->setAnchor({0.5, 0.5});
    panel_->setPosition(centre);
    arrows_[kLeft]->setPosition({centre.x - reach.x + 24, middle.y + 12});
    arrows_[kRight]->setPosition({centre.x + reach.x - 20, middle.y + 12});
    arrows_[kUp]->setPosition({middle.x, centre.y + reach.y - 24});
    arrows_[kDown]->setPosition({middle.x - 2, centre.y - reach.y + 21});
}

void RadarScanPage::onDestinationBtnClicked() {
    leaveForGalaxyMap();
    GalaxyCtrl* map = GalaxyCtrl::sharedGalaxyCtrl();
    // Each press flips the map's setting, so a second one undoes the first.
    map->showEmptyGalaxy(!map->getIsShowEmptyGalaxy());
}

// Zones and zoom

void RadarScanPage::showZone(int zone) {
    zone_ = zone;
    updateArrowBntEnableStatus(zone);
    // Zones count from 0 inside and from 1 on screen. Nothing is requested here; the callers start
    // the scan, either at once or after the delay.
    zoneLabel_->setText(formatText("%s: %d", LocalizedString("Current Zone"), zone + 1));
}

void RadarScanPage::updateArrowBntEnableStatus(int zone) {
    // zoneBeyond() returns the same zone at the map's edge, which is what disables an arrow.
    for (int arrow = kLeft; arrow <= kDown; ++arrow) arrows_[arrow]->Enabled(zoneBeyond(zone, arrow) != zone);
}

void RadarScanPage::onArrowBtnClicked(Node* arrow) {
    if (zone_ == kNone) return;
    showZone(zoneBeyond(zone_, arrow->tag() - kFirstArrowTag));
    // A new zone starts unzoomed. If this causes a redraw, the old records draw nothing, because
    // zone_ has already moved on and isGalaxyShown() rejects them.
    setZoomStep(0);
    startRequestScanZone();
}

void RadarScanPage::setZoomStep(int step) {
    zoomStep_ = std::clamp(step, 0, kLastZoomStep);
    setZoomFactor(kZoomFactors[zoomStep_]);
}

void RadarScanPage::setZoomFactor(float factor) {
    if (!panel_) return;
    // Icons are placed by the panel's scaled size, so they are redrawn after the scale changes and
    // only then. The buttons below are updated in either case, as a step may have been clamped.
    if (std::exchange(zoomFactor_, factor) != factor) {
        panel_->setScaleRate(factor);
        updateZoneFlagIcons();
    }
    zoomIn_->Enabled(zoomStep_ < kLastZoomStep);
    zoomOut_->Enabled(zoomStep_ > 0);
}

// Scanning

void RadarScanPage::requestScanZone(int zone) {
    clear();
    // Registered before the request is sent, so that no answer can come without a listener.
    registerNetMessage(MSG_LOCAL_RADAR_ZONE, {this, &RadarScanPage::onRespScanRegion});
    radar().setEnabled(true);
    GalaxyRequests::get_MSG_REQUEST_MAPZONE_BY_RADAR(zone);
}

// Drops the waiting scan and also stops listening, so that a late answer for the previous zone is
// not drawn into this one. Presses at 0, 0.5 and 1 second lead to a single scan at 1.7 seconds.
void RadarScanPage::startRequestScanZone() {
    cancelRequestScanZone();
    clear();
    scheduleOnce(&RadarScanPage::doRequestScanZone, kScanDelay);
}

void RadarScanPage::cancelRequestScanZone() {
    unregisterNetMessage(MSG_LOCAL_RADAR_ZONE);
    unschedule(&RadarScanPage::doRequestScanZone);
}

// The message carries only the index of the first new record; the records themselves are in
// radar(). With 12 records and an index of 8, the icons for 8 to 11 are added and the earlier ones
// stay.
void RadarScanPage::onRespScanRegion(const SMessage& message) {
    const auto update = message.read<CLIENT_UPDATE_RADAR_INFO>();
    if (!update) return;
    if (update->firstNewIndex == 0) removeFlagIcons();  // a new scan has replaced the records
    const auto& galaxies = radar().getMapAreaInfoVector();
    for (auto i = static_cast<size_t>(update->firstNewIndex); i < galaxies.size(); ++i) drawFlagIcon(galaxies[i]);
}

// Icons and records go together: if the records stayed, the next change of filter or zoom would
// draw them again.
void RadarScanPage::clear() {
    removeFlagIcons();
    radar().clearMapAreaInfoVector();
}

// Icons

void RadarScanPage::removeFlagIcons() {
    // The member is emptied before the loop runs. Icons are only ever added when there is a panel,
    // so an empty list never touches panel_.
    for (const auto& icon : std::exchange(flagIcons_, {})) panel_->removeIcon(icon);
}

void RadarScanPage::updateZoneFlagIcons() {
    removeFlagIcons();
    for (const auto& galaxy : radar().getMapAreaInfoVector()) drawFlagIcon(galaxy);
}

// Drawing and hit-testing share this test, so a tap cannot pick a galaxy whose icon is filtered
// out or that lies in another zone.
bool RadarScanPage::isGalaxyShown(const MSG_RESP_MAPZONE_TMP& galaxy) const {
    return galaxy.galaxyId >= 0 && galaxyIDToZoneID(galaxy.galaxyId) == zone_ && markerOf(galaxy, filters_);
}

void RadarScanPage::drawFlagIcon(const MSG_RESP_MAPZONE_TMP& galaxy) {
    if (!isGalaxyShown(galaxy)) return;
    // Has a value here, because isGalaxyShown() has just tested it with the same filters.
    const Marker marker = *markerOf(galaxy, filters_);
    addFlatIcon(marker.picture, galaxy.galaxyId, marker.blinks);
}

void RadarScanPage::addFlatIcon(std::string_view picture, int galaxyId, bool blinks) {
    if (!panel_) return;
    Sprite* pin = QylUtils::createSprite("radar_icon_bkg_01.png");
    Sprite* icon = QylUtils::createSprite(picture);
    icon->setAnchor({0.5, 0.5});
    icon->setPosition(pin->contentSize().center() + Point(0.f, kIconLift));
    pin->addChild(icon);
    panel_->addIcon(pin, mapGalaxyIDToRadaPos(galaxyId));
    // Remembered so that removeFlagIcons() can take it off the panel; the picture goes with it as
    // its child.
    flagIcons_.emplace_back(pin);
    if (!blinks) return;
    using namespace actions;
    // Only the picture blinks, once in 0.24 seconds, while the pin behind it stays.
    icon->runAction(repeatForever(sequence(fadeOut(kBlinkSeconds), fadeIn(kBlinkSeconds))));
}

std::optional<int> RadarScanPage::goToClickGalaxy(Point place) const {
    for (const auto& galaxy : radar().getMapAreaInfoVector()) {
        if (!isGalaxyShown(galaxy)) continue;
        const Point away = place - mapGalaxyIDToRadaPos(galaxy.galaxyId);
        // The box is 60 wide and 54 high and reaches further up than down, because the picture
        // stands above the galaxy's place. It does not grow with the zoom, so zooming in separates
        // neighbours. Where boxes overlap, the earlier record wins.
        if (std::abs(away.x) < kHitSide && away.y > -kHitBelow && away.y < kHitAbove) return int{galaxy.galaxyId};
    }
    return std::nullopt;
}

void RadarScanPage::onTouchRadarPanel(Node*, const TapData& tap) {
    if (zone_ == kNone) return;
    const auto hit = goToClickGalaxy(tap.point);
    // Worked out before leaving, because it needs zone_ and the panel's size, and exit() resets
    // the zone. A hit gives the galaxy's exact place; a miss gives the point under the finger,
    // whose fractions the casts below cut off.
    const Point target = hit ? RadarUI_GalaxyIDToCoordinate(*hit) : mapRadaPosToGalaxyPos(tap.point);
    radar().setEnabled(false);
    leaveForGalaxyMap();
    GalaxyCtrl::sharedGalaxyCtrl()->goToGalaxy(static_cast<int>(target.x), static_cast<int>(target.y));
}

void RadarScanPage::onRadarFilterIconClicked(Node* sender) {
    const auto* toggle = dynamic_cast<SScale9ToggleButton*>(sender);
    // The tag is used as a shift and as an array index, so one outside the filters must go no
    // further.
    if (!toggle || toggle->tag() < kAllies || toggle->tag() > kBattles) return;
    const unsigned bit = bitOf(toggle->tag());
    // Switching off the star gates, tag 3 and bit 4, turns 15 into 11.
    filters_ = toggle->getToggleIndex() == 1 ? filters_ | bit : filters_ & ~bit;
    onFilterBtnClicked(*toggle);
    updateZoneFlagIcons();
}

void RadarScanPage::onFilterBtnClicked(const SScale9ToggleButton& toggle) {
    auto* icon = dynamic_cast<Sprite*>(toggle.childByTag(kFilterIconTag));
    if (!icon) return;
    const char* prefix = kFilterPictures[toggle.tag() - kAllies];
    icon->setFrame(QylUtils::createIconSprite(ToggleStates::frameName(prefix, toggle.getToggleIndex())));
}

// Search

void RadarScanPage::onShowSearchBtnClicked() {
    AudioPlayer::getInstance()->play(Sound::Popup);
    searchLayer_->setVisible(true);
}

void RadarScanPage::onCloseSearchLayer() {
    AudioPlayer::getInstance()->play(Sound::Close);
    // Closes the text input before the layer that holds its fields is hidden.
    TextInput_CloseIME();
    searchLayer_->setVisible(false);
}

void RadarScanPage::onUserIDEditChanged() {
    searchPlayerId_ = numberIn(*playerField_);
    // A search goes either by player or by place, and the one typed last counts. An empty field or
    // a 0 leaves the coordinates as they are.
    if (searchPlayerId_ > 0) searchX_ = searchY_ = kNone;
}

void RadarScanPage::onXEditChanged() {
    searchX_ = numberIn(*xField_);
    // The player id is dropped only once the coordinates are complete, so a half-entered place
    // does not cancel a search by player.
    if (hasSearchCoordinates()) searchPlayerId_ = kNone;
}

void RadarScanPage::onYEditChanged() {
    searchY_ = numberIn(*yField_);
    if (hasSearchCoordinates()) searchPlayerId_ = kNone;
}

void RadarScanPage::onDoSearchBtnClicked() {
    // A player id takes precedence. With neither an id nor a full pair of coordinates the button
    // does nothing.
    if (searchPlayerId_ > 0) {
        SocialRequests::get_MSG_REQUEST_LOOKUPUSERINFO(searchPlayerId_, kNone);
    } else if (hasSearchCoordinates()) {
        // The id of such a place would be that of a galaxy in another column.
        if (searchY_ >= kGalaxySide || searchX_ >= INT32_MAX / kGalaxySide) return showNotFound();
        // The limit on x keeps this id within an int: x is at most INT32_MAX / kGalaxySide - 1,
        // which leaves a whole column of room for y.
        SocialRequests::get_MSG_REQUEST_LOOKUPUSERINFO(kNone, RadarUI_CoordinateToGalaxyID(searchX_, searchY_));
    }
}

void RadarScanPage::onSearchRsp(const MSG_RESP_LOOKUPUSERINFO& answer) {
    // Both kinds of search are answered here, and an answer without a player counts as not found.
    if (answer.playerId == kNone) return showNotFound();
    leaveForGalaxyMap();
    GalaxyCtrl::sharedGalaxyCtrl()->goToGalaxy(answer.x, answer.y);
}

void RadarScanPage::showNotFound() const {
    // The numbers are read from the text fields again, where an empty one gives -1, and not from
    // searchX_ and searchY_.
    Alert::getInstance()->show(formatText(LocalizedString("RadarText7"), numberIn(*xField_), numberIn(*yField_)));
}
