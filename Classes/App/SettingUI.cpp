/*
 * Fills the settings dialog and carries out what its controls ask for, from sound switches to
 * giving up the character. Controls are looked up as the dialog enters, and those that the layout
 * lacks are skipped. Deleting a character and changing server share one question and one server
 * request; changingServer_ records which of the two was meant when the answer arrives. Both end by
 * leaving the game, renewing the player's state and starting the loading again from the
 * configuration.
 */
#include "App/SettingUI.h"

#include "App/ApplicationInfo.h"
#include "App/BindUI.h"
#include "App/MainViewCtrl.h"
#include "App/PlatformImpl.h"
#include "App/ServerName.h"
#include "App/ServiceSettings.h"
#include "App/SwitchButton.h"
#include "Common/AudioPlayer.h"
#include "Common/Widgets/Alert.h"
#include "Common/Widgets/ComboBox.h"
#include "Common/Widgets/SScale9Button.h"
#include "Ctrl/PlayerInfoCtrl.h"
#include "Net/Messages.h"
#include "Net/NetCtrl.h"
#include "UI/MainUI/MainUICtrl.h"
#include "UI/MainUI/SCommonMsgBox.h"
#include "UI/Task/SGuideUI.h"
#include "UI/Task/STaskGuideUI.h"
#include "engine/core/Settings.h"
#include "engine/scene/FrameCache.h"
#include "engine/text/Label.h"

namespace {

constexpr int kAccountGuideSlot = 12;
constexpr int kAccountGuides[] = {193, 194};
/// From 0. A player who has reached it stays on their server.
constexpr int kSettledLevel = 9;
/// Until the HUD, which hears the same notice, has marked the account as bound.
constexpr float kCaptionDelay = 0.002f;

/// The number of the text that explains a refused deletion. Nothing when the character was deleted.
std::optional<int> refusalText(int result) {
    // DeleteCharacterText1 is the question that button 6 asks, so results 1 to 9 move up by one: 3
    // gives text 4. From 11 to 17 the result is the text's number itself.
    if (result >= 1 && result <= 9) return result + 1;
    if (result >= 11 && result <= 17) return result;
    return std::nullopt;
}

void openPage(const std::string& address, UrlKind kind = UrlKind::Information) {
    PlatformImpl::getInstance()->requestUrl(kind, address);
}

void openLegalPage(std::string_view setting, std::string_view usualPath) {
    // The setting holds a whole address. Without it the path is joined to the service's base,
    // which has no slash at its end, so the path must begin with one.
    openPage(engine::settings().getString(setting, serviceBase(WebService::GameService).append(usualPath)));
}

void openBindUI(AccountType type) {
    if (BindUI* dialog = BindUI::createUI()) {
        // The type is set before the dialog joins the HUD, so it is known by the time the dialog
        // is shown.
        dialog->setType(type);
        MainUICtrl::shareMainUICtrl()->addChild(dialog, kAccountDialogZOrder);
    }
}

void restartLoading() {
    // The sheet is loaded before the loading screen that is shown next.
    engine::spriteFrames().addSheet("loading.plist");
    MainViewCtrl::shareMainViewCtrl()->showLoading(false);
    MainViewCtrl::shareMainViewCtrl()->setLoadingStep(MainViewCtrl::LoadingStep::FetchConfiguration);
}

void leaveGame() {
    MainUICtrl::shareMainUICtrl()->resetUIData();
    // The network thread is closed here, before either caller clears or releases the player's
    // state.
    net().closeNetworkThread();
    SGuideUI::Clear();
    MainViewCtrl::shareMainViewCtrl()->enterBackGround();
}

}  // namespace

void SettingUI::onEnter() {
    SDialogBase::onEnter();
    // Looked up before the calls below, which use these two members. Either may be null.
    account_ = optionalControl<SScale9Button>("7");
    servers_ = optionalControl<ComboBox>("17");
    fillLabels();
    wireSwitches();
    wireButtons();
    updateSubline("11");
    updateSubline("12");

    // Listening starts before the list is requested, so the answer cannot be missed. A list that
    // is already known is used at once, without a request.
    observeRecords(this, &SettingUI::onRecvDelCharactorMsg, &SettingUI::onRecvAccountBindResult,
                   &SettingUI::onRecvGameServerList);
    if (const auto& list = playerState().getGameServerList()) {
        initGameServerList(*list);
    } else {
        net().get_MSG_REQUEST_GAMESERVERLIST();
    }
}

void SettingUI::onExit() {
    ignoreAllMessages(this);
    SDialogBase::onExit();
}

void SettingUI::onShowActionEnd() {
    STaskGuideUI* guide = STaskGuideUI::getInstance();
    // The guide moves on only after the dialog has finished appearing, and only when one of the
    // two account tasks is current.
    if (std::ranges::count(kAccountGuides, guide->getTaskID())) guide->showNext();
}

void SettingUI::fillLabels() {
    const auto fill = [this](std::string_view path, const std::string& text) {
        if (auto* label = optionalControl<engine::Label>(path)) label->setText(text);
    };
    fill("3", formatText("ID: %d", playerState().getGuid()));
    fill("16", formatText("VUN ID: %lld", static_cast<int64_t>(playerState().getVunId())));
    fill("13", "Version: " + ApplicationInfo::getInstance()->getVersionStr());
    if (!account_) return;
    // The caption tells whether the button will change a bound account or bind a new one, as the
    // action on "7" does.
    account_->setLabel(
        LocalizedString(playerState().getPlayerInfo().isAccountBound ? "SettingText23" : "SettingText25"));
    // Gives the guide the button it should point at. A layout without the button has returned
    // above.
    STaskGuideUI::getInstance()->setGuideScale9Button(kAccountGuideSlot, account_);
}

void SettingUI::wireSwitches() {
    AudioPlayer* audio = AudioPlayer::getInstance();
    if (auto* music = optionalControl<SwitchButton>("4/1")) {
        // The switch shows the present state first. On a tap, the switch's new position is what
        // the player's choice is read from.
        music->setOn(audio->isMusicEnabled());
        music->setTapFunc({music, [music, audio] {
                               audio->setMusicEnabled(music->isOn());
                               // Enabling music is followed by a request to play the track;
                               // switching it off only changes the setting.
                               if (music->isOn()) audio->play(Sound::GalaxyMusic);
                           }});
    }
    if (auto* effects = optionalControl<SwitchButton>("5/1")) {
        effects->setOn(audio->isEffectEnabled());
        effects->setTapFunc({effects, [effects, audio] { audio->setEffectEnabled(effects->isOn()); }});
    }
}

void SettingUI::wireButtons() {
    const auto wire = [this](std::string_view path, auto action) {
        // A layout may leave a control out, so the path is tested before it is wired.
        if (FindControl(path)) onTap(path, action);
    };
    wire("1/2/1", &SettingUI::onDialogClose);
    wire("6", [this] { askToGiveUpCharacter("DeleteCharacterText1"); });
    // The account's state is read at the tap, not at the wiring, so the button changes its action
    // once the account has been bound.
    wire("7", [] { playerState().getPlayerInfo().isAccountBound ? openBindUI(ACCOUNT_CHANGE) : bindAccount(); });
    wire("8", [] { openPage(ApplicationInfo::getInstance()->getOnlieSubmitUrl()); });
    wire("9", [] { PlatformImpl::getInstance()->requestSendEmail(supportMailAddress(GetCurrentLanguage())); });
    wire("10", [] {
        // An id of zero, or one that is negative as a signed number, opens nothing.
        if (static_cast<int64_t>(playerState().getVunId()) <= 0) return;
        openPage(ApplicationInfo::getInstance()->getBbsUrl(), UrlKind::Support);
    });
    wire("11", [] { openLegalPage("TermsOfServiceUrl", "/terms"); });
    wire("12", [] { openLegalPage("PrivacyPolicyUrl", "/privacy"); });
    wire("14", [] { openPage(ApplicationInfo::getInstance()->getNewsUrl()); });
}

void SettingUI::updateSubline(const std::string& linkPath) {
    const Node* caption = FindControl(linkPath + "/1");
    Node* line = FindControl(linkPath + "/2");
    // Makes the line as wide as its caption and keeps its height: a caption 180 wide turns a line
    // of 10 by 2 into 180 by 2.
    if (caption && line) line->setContentSize({caption->contentSize().width, line->contentSize().height});
}

void SettingUI::bindAccount() {
    openBindUI(ACCOUNT_BIND);
    net().get_MSG_REQUEST_BINDACCOUNTOK();
}

void SettingUI::onRecvAccountBindResult(const CLIENT_ACCOUNT_BIND_RESULT& binding) {
    // Other results leave the caption alone.
    if (binding.result == CLIENT_ACCOUNT_BIND_RESULT::kBound) scheduleOnce(&SettingUI::showAccountBound, kCaptionDelay);
}

void SettingUI::showAccountBound(float) {
    if (account_) account_->setLabel(LocalizedString("SettingText23"));
}

void SettingUI::onRecvGameServerList(const MSG_RESP_GAMESERVERLIST& list) {
    // Stored for the next time the dialog opens, which then needs no request.
    playerState().setGameServerList(list);
    initGameServerList(list);
}

void SettingUI::initGameServerList(const MSG_RESP_GAMESERVERLIST& list) {
    // A dialog that comes back from the stack, or hears the list twice, has its entries already.
    if (!servers_ || servers_->count() > 0) return;
    for (const int number : entriesOf(list)) servers_->addItem(number, serverName(number + 1));
    servers_->setSeclectChangFunc({this, &SettingUI::onGameServerChanged});
    servers_->setSelectItemByTag(playerState().GetGameServerId());
}

void SettingUI::onGameServerChanged() {
    // Selecting the present server from code ends here, so neither the first fill nor
    // keepGameServer() can bring up the question.
    if (!servers_->currentItem() || servers_->currentItemTag() == playerState().GetGameServerId()) return;
    // At level 8 the player may still move; at 9 the choice is refused and the box returns to the
    // present server.
    if (playerState().getPlayerResourceInfo().level >= kSettledLevel) {
        toast("Server44");
        return keepGameServer();
    }
    // Set before the question, as the server's answer to the deletion does not tell why it was
    // asked for.
    changingServer_ = true;
    askToGiveUpCharacter("Server43");
}

void SettingUI::keepGameServer() {
    changingServer_ = false;
    // Puts the box back on the server that the player is still on. After a refused plain deletion
    // this changes nothing.
    if (servers_) servers_->setSelectItemByTag(playerState().GetGameServerId());
}

void SettingUI::askToGiveUpCharacter(std::string_view questionKey) {
    SCommonMsgBox::showMsgBox(LocalizedString("CommonMsgBox_Title"), LocalizedString(questionKey),
                              {this, &SettingUI::onConfirmDeleteCharactor});
}

void SettingUI::onConfirmDeleteCharactor(MessageBox::Button answer) {
    // Closing the question in another way than by confirming counts as a refusal. Until then the
    // box keeps showing the server the player picked.
    if (answer != MessageBox::Button::Confirm) return keepGameServer();
    net().get_MSG_REQUEST_DELETESERVER();
}

void SettingUI::onRecvDelCharactorMsg(const MSG_RESP_DELETESERVER& answer) {
    // A refusal is handled before the two successful outcomes, so nothing of the player's state is
    // lost when the character remains.
    if (const auto text = refusalText(answer.result)) {
        toast(formatText("DeleteCharacterText%d", *text));
        return keepGameServer();
    }
    // A change of server has its own ending, because it must carry the new number across the
    // reset.
    if (changingServer_) return onConfirmChangeGameServer();

    leaveGame();
    playerState().clear();
    playerState().initMesageFunc();
    restartLoading();
}

void SettingUI::onConfirmChangeGameServer() {
    changingServer_ = false;
    // Read before leaveGame(), which resets the HUD's data, and kept in a local because the
    // player's state is released below.
    const int server = servers_->currentItemTag();
    leaveGame();
    PlayerInfoCtrl::releasePlayerInfoCtrl();
    playerState().initMesageFunc();
    // Comes after the release, so that the choice lands in the state that the new login will use,
    // and before the loading restarts.
    playerState().SetGameServerId(server);
    restartLoading();
}
