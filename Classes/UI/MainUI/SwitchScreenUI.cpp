/*
 * Cycles the main view and keeps the button's caption, toggle and dots in step with it. A tap or
 * an outside call goes to switchView, which lets firstOpenView replace a closed view, adjusts the
 * HUD, updates its own display, shows the view and at last tells the callback. Fight records set a
 * flag that firstOpenView reads when it decides on the space port.
 */
#include "UI/MainUI/SwitchScreenUI.h"

#include "App/MainViewCtrl.h"
#include "Common/AudioPlayer.h"
#include "Common/LocalizedString.h"
#include "Common/QylUtils.h"
#include "Common/Widgets/Alert.h"
#include "Common/Widgets/SToggleButton.h"
#include "Ctrl/GalaxyMapCtrl.h"
#include "Ctrl/PlayerInfoCtrl.h"
#include "Net/NetCtrl.h"
#include "UI/MainUI/MainUICtrl.h"
#include "UI/Task/SHelpDialog.h"
#include "UI/Task/STaskGuideUI.h"
#include "engine/text/Label.h"

using namespace engine;

namespace {

constexpr int kViewCount = 3;
// The view's number is the index into both arrays, so their order must match MainViewName.
constexpr const char* kCaptions[kViewCount] = {"Hud_ViewPlanet", "Hud_ViewPort", "Hud_ViewGalaxy"};
constexpr Point kDots[kViewCount] = {{-72, 16}, {-62, 16}, {-52, 16}};
constexpr Point kToggleFromRight{-62, 60}, kCaptionPlace{-62, 35};
constexpr int kButtonTag = 100, kHelpSlot = 3, kGuideSlot = 8;
constexpr int kLastWelcomeRelation = 3;

// Only a fight at the galaxy being visited counts, and the map block must match as well as the id.
void noteFight(int mapBlock, int galaxyId, bool fighting) {
    const auto& visit = galaxyMap().visit;
    if (visit.visiting && visit.galaxyId == galaxyId && visit.mapBlock == mapBlock) {
        playerState().GetBulidInfoCtrl().setFighting(fighting);
    }
}

}  // namespace

SwitchScreenUI::SwitchScreenUI() {
    button_ = create<SButton>();
    button_->initWithFrameNameAndDownFrameName("expand_bg.png", "expand_bg_01.png");
    button_->setFlippedX(true);
    button_->setTag(kButtonTag);
    button_->setAnchor({1, 0});
    button_->setTapFunc({this, &SwitchScreenUI::switchCallback});
    addChild(button_);
    SHelpDialog::setButton(kHelpSlot, button_);
    STaskGuideUI::getInstance()->setGuideButton(kGuideSlot, button_);

    toggle_ = create<SToggleButton>();
    toggle_->initWithFrameNamePrefix("scene");
    toggle_->setTouchEnabled(false);
    // The toggle is a child of the button, so the button's width turns an offset from the right
    // edge into one from the left: a width of 100 puts it at x 38.
    toggle_->setPosition(Point(button_->contentSize().width, 0) + kToggleFromRight);
    button_->addChild(toggle_);

    for (const Point place : kDots) {
        Sprite* dot = QylUtils::createSprite("scene_tip_def.png");
        dot->setPosition(place);
        addChild(dot);
    }
    activeDot_ = QylUtils::createSprite("scene_tip_act.png");
    addChild(activeDot_);

    caption_ = make<Label>("", "MagistralC.ttf", 16);
    caption_->setPosition(kCaptionPlace);
    addChild(caption_);

    // This sets only the button's own display; no main view is switched and no callback runs.
    showView(MAINVIEW_Home);
    observeRecords(this, &SwitchScreenUI::handleFightGalaxyBegin, &SwitchScreenUI::handleFightGalaxyOver);
}

// The remainder wraps the last view, 2, round to 0.
void SwitchScreenUI::switchCallback() { switchView(MainViewName{(view_ + 1) % kViewCount}); }

void SwitchScreenUI::switchView(MainViewName wanted) {
    // The bounds check protects the array lookups in showView.
    if (wanted < 0 || wanted >= kViewCount) return;
    const MainViewName view = firstOpenView(wanted);

    MainUICtrl* hud = MainUICtrl::shareMainUICtrl();
    // On the player's own space the radar button is turned off for the galaxy map; elsewhere the
    // HUD takes its visit mode unless a fight flag is set.
    if (hud->isOnOwnSpace()) {
        hud->setBuildRadarBtn(view != MAINVIEW_Galaxy);
    } else if (galaxyMap().visit.fightFlag == FightFlag::None) {
        hud->setUIMode(UIMode::Visit);
    }
    if (playerState().getEctypeInfo().state == InstanceState::Playing) {
        AudioPlayer::getInstance()->play(Sound::GalaxyMusic);
    }

    showView(view);
    if (view == MAINVIEW_SpacePort) net().sendMsgWithMsgId(MSG_REQUEST_GALAXY::kId);
    MainViewCtrl::shareMainViewCtrl()->showMainView(view);
    callback_(view);
}

// The order of the two tests matters: a home view turned into the space port must still pass the
// space port's own test, and may end at the galaxy map.
MainViewName SwitchScreenUI::firstOpenView(MainViewName wanted) const {
    const auto& visit = galaxyMap().visit;
    // A corps' resource planet has no ground to show.
    if (wanted == MAINVIEW_Home && visit.kind == GalaxyKind::ResourcePlanet &&
        visit.relation == GalaxyRelation::Corps) {
        wanted = MAINVIEW_SpacePort;
    }
    if (wanted != MAINVIEW_SpacePort || !visit.visiting) return wanted;

    const int relation = static_cast<int>(visit.relation);
    const bool welcome = relation >= 0 && relation <= kLastWelcomeRelation;
    // Relations 0 to 3 may enter at any time, others only during a fight. Either fight flag is
    // enough.
    if (welcome || visit.fighting || playerState().GetBulidInfoCtrl().isFighting()) return wanted;
    toast("Galaxy_StarBtn4");
    return MAINVIEW_Galaxy;
}

void SwitchScreenUI::showView(MainViewName view) {
    view_ = view;
    toggle_->setToggleIndex(view);
    caption_->setText(LocalizedString(kCaptions[view]));
    activeDot_->setPosition(kDots[view]);
}

void SwitchScreenUI::handleFightGalaxyBegin(const MSG_FIGHTGALAXYBEGIN& fight) {
    noteFight(fight.mapBlock, fight.galaxyId, true);
}

void SwitchScreenUI::handleFightGalaxyOver(const MSG_FIGHTGALAXYOVER& fight) {
    noteFight(fight.mapBlock, fight.galaxyId, false);
}
