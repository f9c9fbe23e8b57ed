/*
 * Turns notices of jumping fleets into a small animated radar. A notice of a known kind adds a
 * random spot to markers_ until the radar is full, and showRadar rebuilds the children, the colour
 * and the touch area from that list. Notices are observed between onEnter and onExit, while the
 * markers outlast both. A tap empties the list and opens a page chosen by latestKind_.
 */
#include "UI/MainUI/AttackWarningIcon.h"

#include <cmath>

#include "Common/QylUtils.h"
#include "Net/Messages.h"
#include "Net/Records/Galaxy.h"
#include "UI/Corps/SCorpsEventsUI.h"
#include "UI/Galaxy/RadarFrame.h"
#include "engine/actions/Actions.h"
#include "engine/core/Strings.h"
#include "engine/scene/Sprite.h"

using namespace engine;

namespace {

enum NoticeKind { kAgainstPlayer = 0, kAgainstCorps = 1 };
constexpr size_t kMostMarkers = 3;
constexpr float kRim = 14;
constexpr float kBlinkTime = 0.2f;
constexpr int kIncomingFleetsPage = 2, kCorpsAttacksPage = 2;

Sprite* createPart(std::string_view part, size_t warnings) {
    return QylUtils::createSprite(concat("radar_tip_", part, warnings > 1 ? "_red.png" : "_blue.png"));
}

/// Within the square that fits a screen of that diameter.
Point randomSpot(float diameter) {
    // A square inside a circle has the diameter divided by the root of 2 as its side. A diameter
    // of 100 gives a side of 70 and a half of 35, so a remainder of 0 to 69 becomes an offset of
    // -35 to 34.
    const int side = static_cast<int>(diameter / std::sqrt(2.0f));
    // A side of 0 would make the remainder below a division by zero.
    if (side <= 0) return {};
    const int half = side / 2;
    const auto offset = [side, half] { return static_cast<float>(QylUtils::getRand() % side - half); };
    return {offset(), offset()};
}

}  // namespace

AttackWarningIcon::AttackWarningIcon() {
    setTouchMode(TouchMode::Targeted);
    setTouchEnabled(true);
}

void AttackWarningIcon::onEnter() {
    Layer::onEnter();
    observeRecords(this, &AttackWarningIcon::onRecvJumpShipteamNotice);
    showRadar();
}

void AttackWarningIcon::onExit() {
    ignoreAllMessages(this);
    Layer::onExit();
}

void AttackWarningIcon::onRecvJumpShipteamNotice(const MSG_RESP_JUMPSHIPTEAMNOTICE& notice) {
    latestKind_ = notice.kind;
    if (latestKind_ == kAgainstPlayer || latestKind_ == kAgainstCorps) addAttackData();
}

void AttackWarningIcon::addAttackData() {
    // A further notice adds no marker, but it has set latestKind_ by then, so a tap follows the
    // newest one.
    if (markers_.size() == kMostMarkers) return;
    // This sprite is made just to measure the screen and is never added to the radar.
    markers_.push_back(randomSpot(createPart("bkg", 1)->contentSize().width - kRim));
    showRadar();
}

void AttackWarningIcon::clear() {
    markers_.clear();
    showRadar();
}

void AttackWarningIcon::showRadar() {
    using namespace actions;
    removeAllChildren();
    // Without markers the area stays empty, so a cleared radar leaves no spot to tap.
    touchArea_ = {};
    if (markers_.empty()) return;

    Sprite* screen = createPart("bkg", markers_.size());
    const Point middle = screen->contentSize().center();
    screen->setPosition(middle);
    addChild(screen);
    touchArea_ = QylUtils::spriteFrameRect(screen->frame());

    Sprite* sweep = createPart("fgd", markers_.size());
    // The lower right corner is the pivot and lies on the radar's middle. At 180 degrees a second
    // the sweep takes two seconds for a turn.
    sweep->setAnchor({1, 0});
    sweep->setPosition(middle);
    sweep->runAction(repeatForever(rotateBy(1, 180)));
    addChild(sweep);

    for (const Point spot : markers_) {
        Sprite* marker = createPart("target", markers_.size());
        marker->setPosition(middle + spot);
        marker->runAction(repeatForever(sequence(fadeOut(kBlinkTime), fadeIn(kBlinkTime))));
        addChild(marker);
    }
}

bool AttackWarningIcon::onTouchBegan(Touch& touch) { return isVisible() && isTouchInFrameRect(touch); }

void AttackWarningIcon::onTouchEnded(Touch& touch) {
    if (!isTouchInFrameRect(touch)) return;
    // Empties the markers but keeps latestKind_, which the next line still needs.
    clear();
    if (latestKind_ == kAgainstPlayer) return RadarUI_ShowRadarFrame(kIncomingFleetsPage);
    SCorpsEventsUI::show(kCorpsAttacksPage);
}
