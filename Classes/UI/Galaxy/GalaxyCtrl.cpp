/*
 * Shows the scrolling galaxy map through a pool of reusable cells. Moving the map changes the area
 * under a fixed probe point, and sendRequestMap then frees the cells of areas left behind and asks
 * for the new ones. update() takes the answers from galaxyMap(), fills free cells through
 * appendGalaxyData and builds the labels of one cell per frame, without which a cell stays hidden.
 * cells_, shownAreas_ and pendingLabels_ must agree, so cells are released through freeCell. Taps
 * lead to a menu or, on an empty place, to moving the player's home there.
 */
#include "UI/Galaxy/GalaxyCtrl.h"

#include "App/MainViewCtrl.h"
#include "Common/LocalizedString.h"
#include "Common/QylUtils.h"
#include "Common/Widgets/Alert.h"
#include "Ctrl/Arithmetic.h"
#include "Ctrl/PlayerInfoCtrl.h"
#include "Net/NetCtrl.h"
#include "Net/Records/Corps.h"
#include "UI/Galaxy/GalaxyGrid.h"
#include "UI/Galaxy/GalaxyGridBack.h"
#include "UI/Galaxy/GalaxyMenu.h"
#include "UI/MainUI/SCommonMsgBox.h"
#include "UI/MainUI/SQuickPayDialog.h"
#include "engine/render/View.h"

using namespace engine;

namespace {

constexpr int kCell = GalaxyMapCtrl::kCellSize;
constexpr int kMapHeight = kGalaxySide * kCell;
constexpr int kZonesPerColumn = kGalaxySide / kZoneSide;
constexpr int kCellZOrder = 21, kMenuZOrder = 100, kFirstCellTag = 13;
constexpr float kParallax = 0.1f;
/// The area under this point of the window is the middle one of the nine.
constexpr Point kCentreProbe{800, 800};
/// How far a cell's plate reaches from its lower-left corner.
constexpr Size kCellReach{320, 150};
/// The map is reloaded only at its own scale, strictly between these.
constexpr float kLeastScale = 0.99f, kMostScale = 1.01f;

constexpr int kMoveItem = 901;
constexpr float kQuickPayDelay = 0.1f;
constexpr int kPlaceTaken = 1, kCannotMoveNow = 2;

int homeGalaxy() { return playerState().getPlayerRoleInfo().homeGalaxyId; }

// The plate reaches right and up from the corner, so a cell counts until its plate has left over
// the left or lower edge. At scale 1 a corner at x = -300 is still in, and one at -330 is out.
bool isInWindow(const GalaxyGrid& cell) {
    const Point corner = cell.toWorld({});
    const Size window = view().designSize(), reach = kCellReach * cell.parent()->scale();
    return corner.x >= -reach.width && corner.x <= window.width && corner.y >= -reach.height &&
           corner.y <= window.height;
}

Ref<Node> makeMilkyWay(Size map) {
    auto layer = make<Node>();
    // The layer shrinks with its scroll factor: a map 20000 wide gives a layer 2000 wide, with the
    // first spiral at x = -1900.
    const Size size = map * kParallax;
    layer->setContentSize(size);
    for (const Point place : {Point(100 - size.width, 100 - size.height), Point(500, 500)}) {
        Sprite* spiral = QylUtils::createSprite("milkey_way.png");
        spiral->setPosition(place);
        layer->addChild(spiral);
    }
    return layer;
}

}  // namespace

GalaxyCtrl::GalaxyCtrl() = default;
GalaxyCtrl::~GalaxyCtrl() = default;

GalaxyCtrl* GalaxyCtrl::sharedGalaxyCtrl() {
    GalaxyCtrl& shared = service<GalaxyCtrl>();
    // The map node doubles as the sign that init() has run, so the first caller builds everything
    // and later ones get the same map.
    if (!shared.getMap()) shared.init();
    return &shared;
}

bool GalaxyCtrl::init() {
    DragView::init();
    currentGalaxy_ = homeGalaxy();
    // The map node must exist before fitMapToServer sizes it, and have its size before
    // makeMilkyWay reads it.
    initMap(create<Node>());
    fitMapToServer();
    const auto lines = make<GalaxyGridBack>();
    lines->initLine();
    addEnvironment(lines, 1);
    initMapWithMaxMinScale(1, 1);
    addEnvironment(makeMilkyWay(getMap()->contentSize()), kParallax);
    // Without its layout the map goes on, and taps on its galaxies do nothing.
    if ((menu_ = GalaxyMenu::create())) getMap()->addChild(menu_, kMenuZOrder);
    // Unlike those of onEnter, these subscriptions are not ended in onExit, so fights and truces
    // are noted while the map is off the screen.
    observeRecords(this, &GalaxyCtrl::handleFightGalaxyBegin, &GalaxyCtrl::handleFightGalaxyOver,
                   &GalaxyCtrl::onRecvMsgTimeQueue);
    return true;
}

void GalaxyCtrl::fitMapToServer() {
    // A negative count is taken as 0, so that the width cannot become negative. The height is
    // fixed, and the server's size changes just the width.
    const int64_t zones = std::max(0, galaxyMap().MAX_MAPAREAS()) / (kZoneSide * kZoneSide);
    const int64_t width = kCell * zones / kZonesPerColumn * kZoneSide;  // in whole cells
    getMap()->setContentSize({float(width), float(kMapHeight)});
}

void GalaxyCtrl::onEnter() {
    DragView::onEnter();
    fitMapToServer();  // the player may have changed servers since the last showing

    const Size window = view().designSize();
    Sprite* sky = QylUtils::createSprite("galaxySpaceBg.png");
    // The picture is stretched to the window's width, so 640 in a window of 1280 is doubled. The
    // lower bound of 1 avoids a division by zero.
    sky->setScale(window.width / std::max(1.0f, sky->contentSize().width));
    sky->setPosition(window.center());
    // One and Zero copy the sky's pixels without blending, which suits a picture with nothing to
    // show behind it.
    sky->setBlendFunc({BlendFactor::One, BlendFactor::Zero});
    addChild(background_ = sky, 0);

    // Each subscription made here has its counterpart in the list in onExit. Add new ones to both.
    observeRecords(this, &GalaxyCtrl::handleMoveHome, &GalaxyCtrl::onRespOperateConsortiabro);
    observeMessage(MSG_LOCAL_ROLEINFO, this, &GalaxyCtrl::handleUpdateRoleInfo);
}

void GalaxyCtrl::onExit() {
    DragView::onExit();
    // The member is cleared first, while the returned reference keeps the sky alive until it has
    // been removed.
    removeChild(std::exchange(background_, nullptr));
    for (const int id : {int{MSG_RESP_MOVEHOME::kId}, int{MSG_RESP_OPERATECONSORTIABRO::kId}, int{MSG_LOCAL_ROLEINFO}})
        ignoreMessage(this, id);
}

void GalaxyCtrl::update(float seconds) {
    DragView::update(seconds);
    // Not only as the finger lifts: a glide may well leave the nine areas behind.
    const float scale = getMap()->scale();
    // getcurAreaId works in unscaled map units, so its result holds only near scale 1. It also
    // waits until no finger is down.
    if (touchCount() == 0 && scale > kLeastScale && scale < kMostScale) reFrushMap();
    // Runs before new cells are filled. Those start hidden and appear on a later frame, once their
    // labels are built.
    enforceUpdateShowItem();
    // At most one area is taken per frame, which spreads the cost of filling cells.
    if (const auto area = galaxyMap().getFrontMapData()) appendGalaxyData(*area);
    buildNextLabels();
}

void GalaxyCtrl::onTouchesBegan(Touches touches) {
    DragView::onTouchesBegan(touches);
    if (menu_) menu_->hidePopMenu();
}

// Going places

bool GalaxyCtrl::goToGalaxy(int galaxyId) {
    // Selecting comes before the reload, because appendGalaxyData marks the cell whose id equals
    // currentGalaxy_.
    select(galaxyId);
    const Point middle = view().designSize().center();
    // Ids run down the columns: the quotient is the column x and the remainder is the row y,
    // counted from the top.
    const int x = galaxyId / kGalaxySide, y = galaxyId % kGalaxySide;
    // Rows count downwards but the map's y axis points up, so row y lies at kMapHeight - y *
    // kCell. The position puts that point at the middle of the window.
    gotoPosition(int(middle.x) - x * kCell, y * kCell + int(middle.y) - kMapHeight);
    // Comes after the move, since the areas to ask for follow from the map's position.
    refreshGalaxys();
    return true;
}

bool GalaxyCtrl::goToGalaxy(int x, int y) { return goToGalaxy(saturated(int64_t{x} * kGalaxySide + y)); }

void GalaxyCtrl::goToHomeGalaxy() {
    goToGalaxy(galaxyMap().shownGalaxy().galaxyId);
    if (menu_) menu_->hidePopMenu();
}

void GalaxyCtrl::select(int galaxyId) {
    currentGalaxy_ = galaxyId;
    // A galaxy that has no cell yet is marked later, when appendGalaxyData fills one for it.
    for (GalaxyGrid* cell : cells_) cell->record().galaxyId == galaxyId ? cell->ShowGrid() : cell->HideGrid();
}

// The nine areas

void GalaxyCtrl::refreshGalaxys() {
    for (GalaxyGrid* cell : cells_) freeCell(*cell);
    // With the list empty, sendRequestMap takes no area as present and asks for the whole block
    // again.
    shownAreas_.clear();
    sendRequestMap(getcurAreaId());
}

void GalaxyCtrl::reFrushMap() {
    // Called on nearly every frame, so it sends nothing while the same area stays in the middle.
    if (const int area = getcurAreaId(); area != centreArea_) sendRequestMap(area);
}

int GalaxyCtrl::getcurAreaId() const {
    // Turns the window point into a map point: with the map at x = -3200 the probe lies at 4000.
    // Dividing by the area's size gives the column, and y is flipped because rows count from the
    // top.
    const Point probe = kCentreProbe - getMap()->position();
    constexpr int kAreaSize = kAreaSide * kCell;
    return int(probe.x / kAreaSize) * kAreasPerColumn + int((kMapHeight - probe.y) / kAreaSize);
}

bool GalaxyCtrl::isShown(int areaId) const { return std::ranges::count(shownAreas_, areaId) > 0; }

void GalaxyCtrl::sendRequestMap(int centreArea) {
    centreArea_ = centreArea;
    std::vector<int> block, wanted;
    for (const int column : {-1, 0, 1}) {
        for (const int row : {-1, 0, 1}) {
            const int area = centreArea + column * kAreasPerColumn + row;
            // Near either end of the map some neighbours have no valid id, so the block may hold
            // fewer than nine areas.
            if (area < 0 || area >= galaxyMap().MAX_MAPAREAS()) continue;
            block.push_back(area);
            // An area already present keeps its place in the request as kNoArea. Away from the
            // edges, a step of one column leaves six of nine in place and asks for three.
            wanted.push_back(isShown(area) ? kNoArea : area);
        }
    }
    // Replaced only after `wanted` was worked out against the old block, and before the loop
    // below, which tests cells against the new one.
    shownAreas_ = std::move(block);
    for (GalaxyGrid* cell : cells_) {
        if (!isShown(cell->areaId())) freeCell(*cell);
    }
    if (net().isConnected()) net().send_MSG_REQUEST_MAPAREA(wanted);
}

// The cells

GalaxyGrid* GalaxyCtrl::getEnterGalaxyById(int galaxyId) const {
    GalaxyGrid* freed = nullptr;
    for (GalaxyGrid* cell : cells_) {
        // The stored id outlives setFree, so a freed cell can match too. A cell in use wins over
        // it wherever it stands in the pool.
        if (cell->storedGalaxyId() != galaxyId) continue;
        if (!cell->isFree()) return cell;
        if (!freed) freed = cell;
    }
    return freed;
}

bool GalaxyCtrl::isGalaxyExist(int galaxyId) const {
    const GalaxyGrid* cell = getEnterGalaxyById(galaxyId);
    return cell && !cell->isFree();
}

void GalaxyCtrl::appendGalaxyData(const MSG_RESP_MAPAREA& area) {
    // The map may have moved on since the request, and cells filled for an area outside the block
    // would be out of place.
    if (!isShown(area.areaId)) return;
    int tag = kFirstCellTag - 1;
    for (const MSG_RESP_MAPAREA_TMP& galaxy : entriesOf(area)) {
        // Counts skipped entries as well, so the tag tells the place in the answer: the third
        // entry gets 15 even if the first two were left out.
        ++tag;
        // An area may arrive twice, for instance after a reload, and a galaxy must not get a
        // second cell.
        if (galaxy.galaxyId <= 0 || isGalaxyExist(galaxy.galaxyId)) continue;
        GalaxyGrid& cell = takeFreeCell();
        pendingLabels_.push_back(&cell);
        // Gives the cell a galaxy id, which takes it out of the free ones before the next
        // takeFreeCell. It also hides the grid, so ShowGrid has to come afterwards.
        cell.setData(galaxy);
        cell.setIsShowEmpty(showEmpty_);
        cell.setAreaId(area.areaId);
        cell.setPosition(GalaxyMapCtrl::cellCentre(galaxy.galaxyId));
        cell.setTag(tag);
        if (galaxy.galaxyId == currentGalaxy_) cell.ShowGrid();
    }
}

GalaxyGrid& GalaxyCtrl::takeFreeCell() {
    // Reuses before it creates. The pool does not shrink, so its size settles at the largest
    // number of cells needed at once.
    for (GalaxyGrid* cell : cells_) {
        if (cell->isFree()) return *cell;
    }
    GalaxyGrid* cell = cells_.emplace_back(make<GalaxyGrid>());
    cell->init();
    cell->setTapFunc({this, &GalaxyCtrl::galaxyTapped});
    getMap()->addChild(cell, kCellZOrder);
    return *cell;
}

void GalaxyCtrl::freeCell(GalaxyGrid& cell) {
    cell.setFree();
    // A freed cell must leave the queue, or it would get labels for no galaxy and stand there
    // twice once it is filled again.
    std::erase(pendingLabels_, &cell);
}

void GalaxyCtrl::enforceUpdateShowItem() {
    for (GalaxyGrid* cell : cells_) cell->setInWinVisible(isInWindow(*cell));
}

// Labels are costly, so a frame builds those of one cell. What the player is looking at comes first.
void GalaxyCtrl::buildNextLabels() {
    if (pendingLabels_.empty()) return;
    // Searches from the back, so the newest waiting cell in the window goes first. If none is in
    // the window, the newest of all is taken.
    auto next = std::find_if(pendingLabels_.rbegin(), pendingLabels_.rend(),
                             [](const GalaxyGrid* cell) { return isInWindow(*cell); });
    if (next == pendingLabels_.rend()) next = pendingLabels_.rbegin();
    (*next)->updataTxt();
    // The base of a reverse iterator lies one element further on, hence the extra step. For
    // element 2, next.base() points to 3 and this to 2.
    pendingLabels_.erase(std::next(next).base());
}

void GalaxyCtrl::showEmptyGalaxy(bool show) {
    showEmpty_ = show;
    for (GalaxyGrid* cell : cells_) cell->setIsShowEmpty(show);
}

void GalaxyCtrl::setFightFlagById(int galaxyId, int flag) {
    // getEnterGalaxyById may return a freed cell, which must not get a flag, so existence is
    // checked first.
    if (isGalaxyExist(galaxyId)) getEnterGalaxyById(galaxyId)->setFightFlag(static_cast<FightFlag>(flag));
}

// Taps, and moving home

void GalaxyCtrl::galaxyTapped(Node* sender) {
    if (isMoved()) return;  // a finger of a pinch
    auto* cell = static_cast<GalaxyGrid*>(sender);
    // The tapped id is kept apart from the selection because doMigration needs it after the
    // question and perhaps a purchase, when another galaxy may have been selected.
    select(tappedGalaxy_ = cell->record().galaxyId);
    if (cell->record().kind == GalaxyKind::ResourcePlanet) {
        // select() has just shown the grid, which a resource planet goes without.
        cell->HideGrid();
        if (menu_) menu_->showPopMenu(cell, GalaxyMenu::Mode::ResourcePlanet);
        return;
    }
    if (!cell->isEmpty()) {
        if (menu_) menu_->showPopMenu(cell, GalaxyMenu::Mode::Star);
        return;
    }
    const auto answer = [this](MessageBox::Button button) {
        if (button == MessageBox::Button::Confirm) onMigration();
    };
    SCommonMsgBox::showMsgBox("", LocalizedString("GalaxyText1"), {this, answer});
}

void GalaxyCtrl::onMigration() {
    const Props* item = playerState().GetPropsInfoCtrl().GetBagPropsById(kMoveItem);
    // The bag may have no entry for the item at all, or one with a count of 0. Both lead to the
    // purchase.
    if (item && item->total() > 0) return doMigration();
    scheduleOnce(&GalaxyCtrl::delayPop, kQuickPayDelay);
}

void GalaxyCtrl::delayPop(float) {
    // A completed purchase continues with doMigration, so the player need not tap the galaxy
    // again.
    SQuickPayDialog::show(kMoveItem, 1, LocalizedString("QuickPayText5"), true, {this, &GalaxyCtrl::doMigration});
}

void GalaxyCtrl::doMigration() {
    net().get_MSG_REQUEST_MOVEHOME(int{playerState().getPlayerBuildInfo().mapBlock}, tappedGalaxy_);
}

void GalaxyCtrl::handleMoveHome(const MSG_RESP_MOVEHOME& answer) {
    // A result of 0 brings no message. Codes 1 and 2 add their reason to the general text, and
    // others show that text alone.
    if (answer.result == 0) return;
    std::string text = LocalizedString("StarText8");
    if (answer.result == kPlaceTaken) text += LocalizedString("StarText9");
    if (answer.result == kCannotMoveNow) text += LocalizedString("StarText10");
    Alert::getInstance()->show(text);
}

// News

void GalaxyCtrl::onRespOperateConsortiabro(const MSG_RESP_OPERATECONSORTIABRO& notice) {
    using Operation = MSG_RESP_OPERATECONSORTIABRO::Operation;
    if (notice.operation != Operation::Joined && notice.operation != Operation::Left) return;
    toast(notice.operation == Operation::Joined ? "CorpsText37" : "CorpsText36");
    refreshGalaxys();
}

void GalaxyCtrl::handleUpdateRoleInfo() {
    const int home = homeGalaxy();
    for (GalaxyGrid* cell : cells_) {
        // While the home still stands in its marked cell, a new name is the one thing to update,
        // and the reload below is spared.
        if (!cell->getIsHome() || cell->record().galaxyId != home) continue;
        const std::string& name = playerState().getRegetstName();
        // setOwnerName sets the labels anew, so it is skipped when the name has not changed.
        if (cell->record().ownerName.view() != name) cell->setOwnerName(name);
        return;
    }
    // Either way all cells are filled afresh, those of the old and the new home among them.
    currentGalaxy_ == home ? refreshGalaxys() : goToHomeGalaxy();
}

void GalaxyCtrl::noteFight(int galaxyId, bool running) {
    setFightFlagById(galaxyId, int(running ? FightFlag::Fight : FightFlag::None));
    GalaxyMapCtrl::Visit& visit = galaxyMap().visit;
    // The visit keeps its own fight state, which has to follow even if the galaxy has no cell at
    // the moment.
    if (visit.visiting && visit.galaxyId == galaxyId) visit.fighting = running;
}

void GalaxyCtrl::onRecvMsgTimeQueue(const MSG_RESP_TIMEQUEUE&, std::span<const MSG_RESP_TIMEQUEUE_TEMP> queues) {
    const auto own = std::ranges::find_if(cells_, [](const GalaxyGrid* cell) {
        return !cell->isFree() && cell->record().ownerPlayerId == playerState().getGuid();
    });
    for (const MSG_RESP_TIMEQUEUE_TEMP& queue : queues) {
        // The player's star may not be loaded. Queue types that have no special face are ignored
        // by changeStarFace, so each can be passed on.
        if (own != cells_.end()) (*own)->changeStarFace(int(queue.type));
        if (queue.type != enPlayerTimeQueueType::Truce || queue.remainingSeconds <= 0) continue;
        // The truce's end is scheduled on the main view rather than here, with the remaining
        // seconds as the delay.
        MainViewCtrl::shareMainViewCtrl()->scheduleOnce(&MainViewCtrl::trucePropsEndAction,
                                                        float(queue.remainingSeconds));
        setFightFlagById(homeGalaxy(), int(FightFlag::Truce));
    }
}
