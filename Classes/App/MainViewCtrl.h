#pragma once

#include <string>
#include <vector>

#include "App/MainViewName.h"
#include "engine/core/Value.h"
#include "engine/scene/Layer.h"

class SplashScreen;
namespace engine {
class Texture;
}

/// The root layer: it carries the client through loading and then holds the main view, under the HUD.
/// Only setLoginType() and scheduleAlert() may be called from another thread.
class MainViewCtrl : public engine::Layer {
public:
    enum class LoadingStep {
        LoadTextures = 0,
        AddFrames = 1,
        FetchConfiguration = 2,
        ConfigurationArrived = 22,
        SignIn = 3,
        Connect = 4,
        DataComplete = 5,
        AnimationFinished = 6,
    };

    /// The time that only cancels the retry box.
    static constexpr float kNever = -1;

    static MainViewCtrl* shareMainViewCtrl();

    MainViewCtrl();

    /// What the logo scene does before there is anything to see. Only step 2 runs on the loader thread.
    void initBeforeLoadingStep1();
    void initBeforeLoadingStep2();
    void initBeforeLoadingStep5();
    void initBeforeLoadingStep6();
    void initBeforeLoadingStep8();

    /// With no loading screen, the step waits for the next one.
    void setLoadingStep(LoadingStep step);
    void setLoadingFinish();
    void showLoading(bool waitForTouch);
    void removeLoading();
    /// The loading screen's progress area and logo.
    void setSplashScreenVisible(bool visible);
    /// Whether the interface's pictures are there, without which no box can be built.
    bool isPastFirstSteps() const { return pastFirstSteps_; }
    bool getIsWaitForTouchStart() const { return waitingForTouch_; }
    void setWaitForTouchStart(bool waiting) { waitingForTouch_ = waiting; }

    /// Lets the configuration pass, or shows its maintenance or update notice.
    void checkServerStatus();
    /// On until the player skips an optional update.
    void setUpdateCheck(bool enabled) { checksForUpdate_ = enabled; }
    /// Cancels the pending retry box, and arms it anew unless the time is negative.
    void scheduleshowRetryGetServer(float seconds);

    /// Remembers how the player signed in, from the next frame on.
    void setLoginType(int type);
    void ScheduleShowLoginUI();
    void onDestroyLoginAndSignUp();

    void showMainView(MainViewName view);
    MainViewName getCurrentView() const { return currentView_; }
    /// Takes the HUD and the main view away.
    void enterBackGround();
    void trucePropsEndAction(float = 0);
    /// A toast at the next frame.
    void scheduleAlert(std::string_view text);

    void onBackKey() override { keyBackClicked(); }
    void onMenuKey() override { keyMenuClicked(); }

private:
    /// A sheet of the interface. Its list is dropped once its frames are in the cache.
    struct Sheet {
        engine::Value list;
        engine::Ref<engine::Texture> texture;
    };

    void loadingCallBack(engine::Texture*);
    void addNextSheet(float);
    void signInWhenReady();
    void onStartLoadAnimation(float);
    void selectLoginType(float);
    void onSetLoginType(int type);
    void showLoginUI(float);
    void connectToLoginServer();
    void onFinishLoadingAnimate();
    void onFinishedLoading(float) { setLoadingStep(LoadingStep::AnimationFinished); }
    void endLoadingIfComplete();
    void closeSignInScreens(float);
    /// Lets go of the pictures that only the loading and sign-in screens showed, once those have gone.
    void releaseLoadingPictures(float);

    void showMaintainDialog(float);
    void showUpdateVersionDialog(float);
    void showUpdateVersionDialogForce(float);
    void showUpdateBox(const char* refusalKey, const engine::Callback<>& refuse);
    void showRetryGetServer(float);
    void onRetryGetServer();
    void withdrawRetry();

    void removeOtherView();
    void keyBackClicked();
    void keyMenuClicked();
    void onKeyBackExitGame();

    std::vector<Sheet> sheets_;
    size_t sheetsAdded_ = 0;
    engine::Value furtherImages_;
    int texturesLoaded_ = 0, texturesToLoad_ = 0;

    engine::Ref<SplashScreen> splash_;
    LoadingStep pendingStep_ = LoadingStep::LoadTextures;
    bool pastFirstSteps_ = false, configurationPending_ = false, waitingForTouch_ = false;
    bool dataComplete_ = false, animationFinished_ = false;
    bool checksForUpdate_ = true;
    bool offersRetry_ = false;
    /// Brings back the message whose place the quit box took, since it may be the only way on.
    engine::Callback<> interruptedBox_;
    std::string loginHost_;
    int loginPort_ = 0;

    MainViewName currentView_ = MAINVIEW_None;
    engine::Ref<engine::Node> viewNode_;
};
