/*
 * Builds the portrait button, its frame and the level label, then fills them from one of two
 * sources. While no visit is on, the player's own role info and resources are shown. For another
 * galaxy, updateHead() requests its owner and onRespUserInfo() shows the answer, with a second
 * request for the badge when a corps holds the planet. shownGalaxyId and awaitedCorpsId tie each
 * answer to the latest question, so one for another galaxy or corps is dropped. Observers are
 * registered in onEnter() and removed in onExit().
 */
#include "UI/MainUI/FaceUI.h"

#include "Common/Palette.h"
#include "Common/QylUtils.h"
#include "Common/Widgets/SButton.h"
#include "Common/Widgets/TouchPriority.h"
#include "Ctrl/GalaxyMapCtrl.h"
#include "Ctrl/PlayerInfoCtrl.h"
#include "Net/Messages.h"
#include "Net/NetCtrl.h"
#include "Net/Records/Corps.h"
#include "Net/Records/Social.h"
#include "UI/MainUI/MainUICtrl.h"
#include "UI/MainUI/UserInfoViewer.h"
#include "UI/Social/Portrait.h"
#include "UI/Task/SHelpDialog.h"
#include "engine/text/Label.h"

namespace {

constexpr engine::Point kPortraitPlace{66, -60}, kLevelPlace{104, -144};
constexpr float kPortraitScale = 0.5f, kPressedScale = 0.95f, kLevelFontSize = 18;
constexpr int kHelpSlot = 0;

/// What owns a galaxy. The profile viewer knows the fixed picture by another number.
enum OwnerKind { kPlayer = 0, kCorpsPlanet = 1, kFixedPicture = 3 };

/// What a notice of a new portrait may carry.
struct [[gnu::packed]] FaceChange : MsgHead {
    int32_t result;
};

}  // namespace

FaceUI* FaceUI::create(std::string_view frameName) {
    auto* face = engine::create<FaceUI>();
    return face->initWithFrameName(frameName) ? face : nullptr;
}

bool FaceUI::initWithFrameName(std::string_view frameName) {
    SButton* button = SButton::createWithFrameName("NullFrame.png");
    if (!button) return false;
    // The unknown portrait stands here until onEnter() or an answer supplies another one.
    portrait_ = QylUtils::createSprite(kRandomPortraitImage);
    portrait_->setScale(kPortraitScale);
    portrait_->setPosition({button->contentSize().width / 2, button->contentSize().height / 2});

    button->addChild(portrait_);
    button->setPriority(kSpriteButtonPriority);
    button->setTapFunc({this, &FaceUI::onFaceClick});
    button->setCustomTouchSize(portrait_->contentSize());
    button->setDownScale(kPressedScale);
    button->setPosition(kPortraitPlace);
    addChild(button);
    SHelpDialog::setButton(kHelpSlot, button);

    // Added after the button, so that the frame lies over the portrait. The anchor makes the
    // layer's position its top-left corner.
    engine::Sprite* frame = QylUtils::createSprite(frameName);
    frame->setAnchor({0, 1});
    addChild(frame);

    level_ = engine::create<engine::Label>("1", "MagistralC.ttf", kLevelFontSize, engine::Size(),
                                           engine::HAlign::Center, engine::VAlign::Center);
    level_->setPosition(kLevelPlace);
    level_->setColor(palette::kFigure);
    addChild(level_);
    return true;
}

void FaceUI::onEnter() {
    // The observers are registered first. Both handlers are then run by hand, since no notice may
    // come for values that are already known.
    Layer::onEnter();
    observeMessage(MSG_LOCAL_PLAYER_FACE_CHANGED, {this, &FaceUI::onHeadPortraitChanged});
    observeRecords(this, &FaceUI::onRespPLAYERRESOURCE, &FaceUI::onRespUserInfo);
    onHeadPortraitChanged(SMessage());
    onRespPLAYERRESOURCE(playerState().getPlayerResourceInfo());
}

void FaceUI::onExit() {
    ignoreAllMessages(this);
    Layer::onExit();
}

void FaceUI::updateHead(int galaxyId) {
    // The new ID is stored even when nothing is sent. A negative ID thus forgets the old galaxy:
    // the calls 7, 7, -1, 7 send a request for the first and the last.
    if (std::exchange(shownGalaxyId, galaxyId) == galaxyId || galaxyId < 0) return;
    net().get_MSG_REQUEST_USERINFO(kNone, galaxyId, kNone, kNone, "");
}

void FaceUI::setHead(int portraitId) { setHead(Portrait_GetPortrait(portraitId, false)); }

void FaceUI::setHead(const std::string& image) {
    // An empty name leaves the current picture in place.
    if (image.empty() || !portrait_) return;
    // The portrait is chosen together with the name.
    const bool hasChosen = playerState().getPlayerInfo().hasChosenName;
    portrait_->setFrame(QylUtils::createIconSprite(hasChosen ? image : kRandomPortraitImage));
}

void FaceUI::setLevel(int level) {
    // Because shownLevel starts out empty, the first call writes the text even for level 0, which
    // reads "1". Widening before the addition keeps the largest int from overflowing.
    if (std::exchange(shownLevel, level) != level) level_->setText(std::to_string(int64_t{level} + 1));
}

void FaceUI::onFaceClick() {
    // During a visit the tap opens the profile of the visited galaxy's owner, otherwise the
    // player's own dialog.
    if (galaxyMap().visit.visiting) return UserInfoViewer_Show(kNone, galaxyMap().visit.galaxyId);
    MainUICtrl::shareMainUICtrl()->showDialog(DLG_SPlayerInfoUI, true);
}

void FaceUI::onHeadPortraitChanged(const SMessage& message) {
    // Serves both the notice and the refresh from onEnter(), whose message is empty. Without a
    // readable result the portrait is refreshed; a result other than 0 changes nothing. During a
    // visit the owner's portrait has to stay.
    const auto change = message.getMsgData() ? message.read<FaceChange>() : std::nullopt;
    if ((change && change->result != 0) || galaxyMap().visit.visiting) return;
    setHead(playerState().getPlayerRoleInfo().portraitId);
}

void FaceUI::onRespPLAYERRESOURCE(const MSG_RESP_PLAYERRESOURCE& resources) {
    // These are the player's own resources, so their level must not replace that of a visited
    // owner.
    if (!galaxyMap().visit.visiting) setLevel(resources.level);
}

void FaceUI::onRespUserInfo(const MSG_RESP_USERINFO& profile) {
    if (shownGalaxyId < 0 || shownGalaxyId != profile.galaxyId) return;
    // Drops the wait for an earlier badge before the new owner is shown. Otherwise a late corps
    // answer could paint over this portrait.
    awaitedCorpsId = kNone;
    ignoreMessage(this, MSG_RESP_CONSORTIAPROCLAIM::kId);

    shownKind = static_cast<int>(profile.kind);
    switch (shownKind) {
        case kPlayer:
            setHead(profile.portraitId);
            return setLevel(profile.level);
        case kCorpsPlanet:
            showCorpsBadge(profile.corpsId);
            return setLevel(profile.level);
        // This case and the default one set no level, so the label keeps its last number.
        case kFixedPicture:
            return setHead("image_48.png");
        default:
            return setHead("NullFrame.png");
    }
}

void FaceUI::showCorpsBadge(int corpsId) {
    if (corpsId < 0) return setHead("instance_iconx.png");
    // The ID and the observer are in place before the request goes out, so the answer finds both
    // ready.
    awaitedCorpsId = corpsId;
    observeRecords(this, &FaceUI::onRespCopsInfo);
    net().get_MSG_REQUEST_CONSORTIAPROCLAIM(corpsId);
}

void FaceUI::onRespCopsInfo(const MSG_RESP_CONSORTIAPROCLAIM& corps) {
    if (corps.corpsId != awaitedCorpsId) return;
    // One matching answer ends the observation; those for other corps leave it running. A flag of
    // 3 then shows "corp_3.png".
    ignoreMessage(this, MSG_RESP_CONSORTIAPROCLAIM::kId);
    setHead(formatText("corp_%d.png", int{corps.flag}));
}
