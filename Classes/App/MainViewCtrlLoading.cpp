/*
 * Takes the client from the first picture to the home view as a chain of loading steps. Texture
 * callbacks count up to AddFrames, the sheets are added frame by frame, and the configuration is
 * fetched and checked. Sign-in then needs a touch and a configuration that passed, and leads to
 * the connection. The end comes when both the player's data and the loading animation are
 * complete, in either order. A timer can offer a retry, which goes back to fetching the
 * configuration. Steps act only while a loading screen exists; otherwise the latest one is stored
 * for the next screen.
 */
#include "App/ApplicationHelper.h"
#include "App/ApplicationInfo.h"
#include "App/LoginType.h"
#include "App/LoginUI.h"
#include "App/MainViewCtrl.h"
#include "App/MaintenanceUI.h"
#include "App/MakerAccount.h"
#include "App/PlatformImpl.h"
#include "App/SignUpUI.h"
#include "App/SplashScreen.h"
#include "Common/AssetPaths.h"
#include "Common/AudioPlayer.h"
#include "Common/LocalizedString.h"
#include "Common/QylUtils.h"
#include "Common/Widgets/ZOrder.h"
#include "Ctrl/PlayerInfoCtrl.h"
#include "Net/NetCtrl.h"
#include "SourceCtrl/SourceCtrl.h"
#include "UI/Item/SIncreaseQuantityData.h"
#include "UI/MainUI/MainUICtrl.h"
#include "UI/MainUI/SCommonMsgBox.h"
#include "UI/MainUI/SWaitBox.h"
#include "engine/core/Log.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/FrameCache.h"

using namespace engine;

namespace {

/// How far the bar may go once that much is done.
enum Percent { kBegun = 0, kTextures = 20, kFrames = 40, kConfigured = 50, kTouched = 70, kSignedIn = 90 };

// The first is how long a sign-in or connection may take before the retry box appears, the second
// how long the wait box stays after a retry.
constexpr float kLoginPatience = 30, kRetryWaitSeconds = 10, kFinishDelay = 0.001f;

}  // namespace

void MainViewCtrl::initBeforeLoadingStep1() {
    log::info(__func__);
    setKeysEnabled(true);
    texturesLoaded_ = texturesToLoad_ = 0;
    QylUtils::seedRand();
    spriteFrames().addSheet("loading.plist");
}

void MainViewCtrl::initBeforeLoadingStep2() {
    log::info(__func__);
    sheets_.clear();
    // Only the lists are read here. Their order must stay that of kInterfaceSheets, because
    // loadingCallBack() pairs lists and pictures by index.
    for (const char* name : kInterfaceSheets) sheets_.push_back({readPropertyList(concat(name, ".plist")), nullptr});
    log::info(__func__, ":End1");
    furtherImages_ = readPropertyList("cacheImage.plist");
    // loadingCallBack() divides by this total and compares with it, so it must be set before step
    // 8 queues the pictures. With 8 sheets and 12 further images it is 20.
    texturesToLoad_ = int(sheets_.size() + furtherImages_.items().size());
    log::info(__func__, ":End");
}

void MainViewCtrl::initBeforeLoadingStep5() {
    log::info(__func__);
    SourceCtrl::shareSourceCtrl();
    playerState().initMesageFunc();
}

void MainViewCtrl::initBeforeLoadingStep6() {
    log::info(__func__);
    AudioPlayer::getInstance()->play(Sound::GalaxyMusic);
}

// Queues exactly as many pictures as step 2 counted, each with the same callback; the last one to
// arrive moves loading on.
void MainViewCtrl::initBeforeLoadingStep8() {
    const Callback<Texture*> done(this, &MainViewCtrl::loadingCallBack);
    for (const char* name : kInterfaceSheets) textures().loadAsync(concat(name, ".png"), done);
    for (const Value& image : furtherImages_.items()) textures().loadAsync(image.text(), done);
}

void MainViewCtrl::loadingCallBack(Texture*) {
    ++texturesLoaded_;
    // With 30 pictures the tenth gives 10 * 20 / 30 = 6, and the last gives 20, the share set
    // aside for textures.
    const int percent = texturesLoaded_ * kTextures / texturesToLoad_;  // the bar moves by whole steps
    if (splash_) splash_->setLoadingPercent(percent);
    if (texturesLoaded_ != texturesToLoad_) return;
    log::info("loading Sprites end");
    // The callback does not note which picture arrived, so each sheet's texture is fetched by name
    // once all of them are in.
    for (size_t index = 0; index < sheets_.size(); ++index)
        sheets_[index].texture = textures().load(concat(kInterfaceSheets[index], ".png"));
    setLoadingStep(LoadingStep::AddFrames);
}

void MainViewCtrl::addNextSheet(float) {
    // One sheet is added per call and each call schedules the next, so frames are drawn in
    // between. With three sheets, the fourth call finds the index at 3 and moves on.
    if (sheetsAdded_ == sheets_.size()) {
        if (splash_ && splash_->IsTouchStarted()) SplashScreen::awaitServer();
        return setLoadingStep(LoadingStep::FetchConfiguration);
    }
    Sheet& sheet = sheets_[sheetsAdded_++];
    // Moving the list out frees it after use, while the sheet keeps its reference to the texture.
    spriteFrames().addSheet(std::exchange(sheet.list, {}), sheet.texture);
    scheduleOnce(&MainViewCtrl::addNextSheet, 0);
}

void MainViewCtrl::showLoading(bool waitForTouch) {
    // Does nothing while a loading screen is up, or if none could be created.
    if (splash_ || !(splash_ = SplashScreen::create())) return;
    // Without a touch to wait for, the screen counts as touched already, so signInWhenReady() is
    // held up only by the configuration.
    splash_->setTouchStarted(!waitForTouch);
    addChild(splash_);
    splash_->setFinishedCallBack({this, &MainViewCtrl::onFinishLoadingAnimate});
    splash_->setPosition(director().windowSize().center());
    // Replays the step that arrived while there was no screen.
    setLoadingStep(pendingStep_);
}

void MainViewCtrl::removeLoading() {
    removeChild(std::exchange(splash_, nullptr));
    // The next loading screen starts at the beginning unless another step is set before it
    // appears.
    pendingStep_ = LoadingStep::LoadTextures;
}

void MainViewCtrl::setSplashScreenVisible(bool visible) {
    if (!splash_) return;
    splash_->setAnimateNodeVisible(visible);
    splash_->setLogoVisible(visible);
}

void MainViewCtrl::setLoadingStep(LoadingStep step) {
    log::info("Loading step ", int(step));
    // Only one step is remembered: a second one that arrives without a screen replaces the first.
    if (!splash_) {
        pendingStep_ = step;
        return;
    }
    switch (step) {
        case LoadingStep::LoadTextures:
            return splash_->setLoadingStep(kBegun);
        case LoadingStep::AddFrames:
            splash_->setLoadingStep(kTextures);
            return scheduleOnce(&MainViewCtrl::addNextSheet, 0);
        case LoadingStep::FetchConfiguration:
            // A retry or a skipped update comes back here, so what the earlier attempt reached is
            // cleared. animationFinished_ is kept, since an animation that has ended still counts.
            offersRetry_ = dataComplete_ = false;
            // The sheets' frames are in the cache by now, so boxes can be built. Sign-in is held
            // back until checkServerStatus() lets the configuration pass.
            pastFirstSteps_ = configurationPending_ = true;
            splash_->setLoadingStep(kFrames);
            return ApplicationHelper::getInstance()->retrieveServerInfos();
        case LoadingStep::ConfigurationArrived:
            splash_->setLoadingStep(kConfigured);
            return setLoadingStep(LoadingStep::SignIn);
        case LoadingStep::SignIn:
            return signInWhenReady();
        case LoadingStep::Connect:
            return connectToLoginServer();
        case LoadingStep::DataComplete:
            dataComplete_ = true;
            // The data has arrived, so neither a pending retry nor one already on screen may
            // restart the loading.
            withdrawRetry();
            splash_->setLoadingStep(SplashScreen::kComplete);
            SIncreaseQuantityData::getSingleton()->readXmlDadta();
            ApplicationHelper::getInstance()->checkHasBind();
            return endLoadingIfComplete();
        case LoadingStep::AnimationFinished:
            animationFinished_ = true;
            return endLoadingIfComplete();
    }
}

void MainViewCtrl::signInWhenReady() {
    // Needs both the touch and a configuration that passed. While either is lacking, only the flag
    // is set and the step has to be requested again. After a maintenance or update notice the
    // configuration stays pending, so a touch alone does not get past this.
    if (!splash_->IsTouchStarted() || configurationPending_) return setWaitForTouchStart(true);
    PlayerInfoCtrl::SendClientMessage(MSG_LOCAL_SERVER_CHECKED);
    scheduleOnce(&MainViewCtrl::onStartLoadAnimation, 0);
    splash_->setLoadingStep(kTouched);
    scheduleOnce(&MainViewCtrl::selectLoginType, 0);
}

void MainViewCtrl::onStartLoadAnimation(float) {
    // The screen may have been removed between scheduling and this call.
    if (splash_) splash_->startLoadAnimation();
}

void MainViewCtrl::selectLoginType(float) {
    const LoginType type = rememberedLoginType();
    log::info("getIntegerForKey KEY_LOGIN_TYPE = ", int(type));
    switch (type) {
        case LoginType::Ask:
            return ScheduleShowLoginUI();
        case LoginType::Facebook:
            return PlatformImpl::getInstance()->requestFacebookLogin();
        case LoginType::Google:
            return PlatformImpl::getInstance()->retrieveGoogleAndGameCenterAuth();
        case LoginType::Maker: {
            const MakerAccount account = rememberedAccount();
            return ApplicationHelper::getInstance()->vunLogin(account.name, account.password);
        }
        case LoginType::Guest:
            // If nothing follows within 30 seconds, the retry box appears. connectToLoginServer()
            // starts the wait afresh, so signing in does not use up the time for connecting.
            scheduleshowRetryGetServer(kLoginPatience);
            return PlatformImpl::getInstance()->retrieveGuestAuth();
    }
}

void MainViewCtrl::setLoginType(int type) {
    // Only the posted part touches the settings, so that they are written from the scheduler and
    // not from the calling thread.
    scheduler().post([this, type] { onSetLoginType(type); });
}

void MainViewCtrl::onSetLoginType(int type) { rememberLoginType(LoginType{type}); }

void MainViewCtrl::ScheduleShowLoginUI() { scheduleOnce(&MainViewCtrl::showLoginUI, 0); }

void MainViewCtrl::showLoginUI(float) {
    addChild(LoginUI::create(), kAccountDialogZOrder);
    // Hides the progress area and logo behind the dialog; LoginUI shows them again once a platform
    // sign-in has been requested.
    setSplashScreenVisible(false);
}

void MainViewCtrl::onDestroyLoginAndSignUp() {
    LoginUI::destroyUI();
    SignUpUI::destroyUI();
}

void MainViewCtrl::connectToLoginServer() {
    scheduleOnce(&MainViewCtrl::closeSignInScreens, 0);
    splash_->setAnimateNodeVisible(true);
    splash_->setLoadingStep(kSignedIn);
    scheduleshowRetryGetServer(kLoginPatience);
    log::info("==========begin waiting login======");
    // An empty list keeps the host and port of the previous attempt. With three servers, a random
    // 7 gives 7 % 3 = 1, the second one.
    if (const auto& servers = ApplicationInfo::getInstance()->loginServers; !servers.empty()) {
        const size_t chosen = QylUtils::getRand() % servers.size();
        log::info("server num=", servers.size(), ", choose login server: ", chosen);
        loginHost_ = servers[chosen].host;
        loginPort_ = servers[chosen].port;
        log::info(loginHost_, " : ", loginPort_);
    }
    // A number that is no port must fail to connect, not reach another one.
    net().excuteConnect(loginHost_, std::in_range<uint16_t>(loginPort_) ? loginPort_ : 0);
}

void MainViewCtrl::setLoadingFinish() { setLoadingStep(LoadingStep::DataComplete); }

// The next step may remove the loading screen, so it is put off until that screen's own callback
// has returned.
void MainViewCtrl::onFinishLoadingAnimate() { scheduleOnce(&MainViewCtrl::onFinishedLoading, kFinishDelay); }

void MainViewCtrl::closeSignInScreens(float) {
    onDestroyLoginAndSignUp();
    // The screens live to the end of this frame. Their large pictures would stay in the cache until the next loading.
    if (!splash_) scheduleOnce(&MainViewCtrl::releaseLoadingPictures, 0);
}

void MainViewCtrl::releaseLoadingPictures(float) { textures().removeUnused(); }

void MainViewCtrl::endLoadingIfComplete() {
    // If the data arrives while the animation still runs, the first call returns here and the
    // animation's end makes the second call, which goes on. The reverse order works the same way.
    if (!dataComplete_ || !animationFinished_) return;
    // Runs after removeLoading() below has cleared splash_, so closeSignInScreens() goes on to
    // release the pictures. When the connecting step schedules it, the screen is normally still
    // there and they are kept.
    scheduleOnce(&MainViewCtrl::closeSignInScreens, 0);
    scheduleshowRetryGetServer(kNever);
    log::info("==========Success Login======");
    // Both are reset so that the next loading has to reach them again.
    dataComplete_ = animationFinished_ = false;
    removeLoading();

    MainUICtrl* hud = MainUICtrl::shareMainUICtrl();
    addChild(hud, kHudZOrder);
    // Has an effect only if Home is not already the recorded view; enterBackGround() resets that.
    showMainView(MAINVIEW_Home);
    PlatformImpl::getInstance()->postADXInformation(playerState().getRegisterFlag() != 0,
                                                    playerState().getPlayerRoleInfo().trackingValue);
    hud->showGuide();
}

void MainViewCtrl::checkServerStatus() {
    const UpdateType update = checksForUpdate_ ? ApplicationHelper::getInstance()->getUpdateType() : UpdateType::None;
    // The order decides when several apply: during maintenance an update is not mentioned, even a
    // forced one.
    const auto notice = ApplicationInfo::getInstance()->isMaintain ? &MainViewCtrl::showMaintainDialog
                        : update == UpdateType::Optional           ? &MainViewCtrl::showUpdateVersionDialog
                        : update == UpdateType::Forced             ? &MainViewCtrl::showUpdateVersionDialogForce
                                                                   : nullptr;
    if (notice) {
        // configurationPending_ stays true on this path, so sign-in remains blocked behind the
        // notice.
        net().closeNetworkThread();
        scheduleOnce(notice, 0);
    } else {
        configurationPending_ = false;
    }
    // Either way, or the wait box of a retry would cover the touch prompt until its time was up.
    PlayerInfoCtrl::SendClientMessage(MSG_LOCAL_SERVER_CHECKED);
}

void MainViewCtrl::showMaintainDialog(float) {
    MaintenanceUI* notice = MaintenanceUI::create();
    // Without a dialog the loading screen is left visible rather than hidden with nothing in its
    // place.
    if (!notice) return;
    addChild(notice, kAccountDialogZOrder);
    notice->showDiaog();
    notice->setCommon(ApplicationInfo::getInstance()->maintainMsg);
    if (splash_) splash_->hidePrompt();
    setSplashScreenVisible(false);
}

void MainViewCtrl::showUpdateVersionDialog(float) {
    const auto skip = [this] {
        // Must be off before the configuration is fetched again, or its arrival would show the
        // same offer once more.
        checksForUpdate_ = false;
        setLoadingStep(LoadingStep::FetchConfiguration);
    };
    showUpdateBox("Skip", {this, skip});
}

void MainViewCtrl::showUpdateVersionDialogForce(float) {
    showUpdateBox("Exit", {this, [] { director().end(); }});
}

void MainViewCtrl::showUpdateBox(const char* refusalKey, const Callback<>& refuse) {
    // The answer comes after this call has returned, so the callback is captured by copy. The key
    // is captured as a bare pointer, so callers must pass text that lasts, such as a literal.
    const auto answer = [this, refusalKey, refuse](MessageBox::Button button) {
        if (button != MessageBox::Button::Confirm) return refuse();
        PlatformImpl::getInstance()->requestUrl(UrlKind::Store, ApplicationInfo::getInstance()->updateUrl);
        // A player who comes back without the update must still have the choice.
        showUpdateBox(refusalKey, refuse);
    };
    SCommonMsgBox::showMsgBox(MessageBox::Style::ConfirmOnRight, LocalizedString("UpdateTitle"),
                              ApplicationInfo::getInstance()->updateContent, {this, answer},
                              LocalizedString(refusalKey), LocalizedString("Update"));
}

void MainViewCtrl::scheduleshowRetryGetServer(float seconds) {
    // Cancelling first means that at most one retry is pending and that each call restarts the
    // wait. A time of 0 still arms it; kNever, being negative, does not.
    unschedule(&MainViewCtrl::showRetryGetServer);
    if (seconds >= 0) scheduleOnce(&MainViewCtrl::showRetryGetServer, seconds);
}

void MainViewCtrl::showRetryGetServer(float) {
    log::info("==========showRetryGetServer Box!======");
    // Lets withdrawRetry() know that there is a retry box to close if the login succeeds after
    // all.
    offersRetry_ = true;
    SCommonMsgBox::showMsgBox(MessageBox::Style::OneButton, "", LocalizedString("Server41"),
                              {this, [this](MessageBox::Button) { onRetryGetServer(); }}, LocalizedString("NewText22"));
    SCommonMsgBox::getSingleton()->setLiveSupportVisible(true);
    SWaitBox::hide();
}

void MainViewCtrl::onRetryGetServer() {
    // A login that stalled may have left a connection that is up and answers nothing; the next one must not keep it.
    net().closeNetworkThread();
    // This step also clears offersRetry_, so a later success does not close some other box. The
    // wait box shown next goes when checkServerStatus() reports, or after 10 seconds.
    setLoadingStep(LoadingStep::FetchConfiguration);
    SWaitBox::show(MSG_LOCAL_SERVER_CHECKED, kRetryWaitSeconds);
}

void MainViewCtrl::withdrawRetry() {
    scheduleshowRetryGetServer(kNever);
    // If no retry was offered, whatever box is open has nothing to do with it and stays.
    if (!std::exchange(offersRetry_, false)) return;
    // The quit question may have taken the retry box's place. Dropping the saved message keeps a
    // refusal to quit from bringing back a retry that is no longer needed.
    interruptedBox_ = {};
    SCommonMsgBox::getSingleton()->close();
}
