#pragma once

#include "Common/Layout/SDialogBase.h"

class RichTextLabel;
class SProgressBar;

/// How far the loading bar moves in one frame: it creeps while it waits, and hurries when far behind.
float loadingBarSpeed(float shown, int target);

/// The loading screen: a prompt to touch, then a bar with tips, and for a new player the story.
class SplashScreen : public SDialogBase {
public:
    static constexpr int kComplete = 100;

    SplashScreen();
    static SplashScreen* create();

    /// Raises the percentage that the bar moves towards. The first call only starts the screen.
    void setLoadingStep(int percent);
    /// Makes the bar jump. It counts only until the first step.
    void setLoadingPercent(float percent);

    void setTouchStarted(bool touched);
    bool IsTouchStarted() const { return touched_; }
    /// The wait box for a player who has touched before the configuration is there.
    static void awaitServer();
    /// The progress area.
    void setAnimateNodeVisible(bool visible) { progressArea_->setVisible(visible); }
    void setLogoVisible(bool visible) { logo_->setVisible(visible); }
    /// Sets the scenery in motion, and shows the bar in place of the prompt.
    void startLoadAnimation();
    /// For a notice after which no touch can start the game.
    void hidePrompt() { prompt_->setVisible(false); }

    void setFinishedCallBack(TapCallback callback) { finishedCallback_ = std::move(callback); }
    void loadingFinished();

    void onEnter() override;
    void update(float seconds) override;

protected:
    void afterInit() override;

private:
    static constexpr float kTipSeconds = 10;

    void initLoading();
    void initAnimationNew();
    void start();
    void stop();
    static void startNodeAction(const engine::Node* node, bool resume);
    void setSceneryMoving(bool moving);

    void onTouchStartClick();
    void updateLoadingAnimate(float seconds);
    void showRandomTip();
    void onNotifyLoadingFinished(float);

    void initStory();
    void showStory();
    void updateStoryTextAnimate();
    void onSkipBtnClicked() { loadingFinished(); }
    void initAnimation(engine::Node* container);
    void updateAnimation(float = 0);
    void updateRandBlinkStar(float);
    static void callbackBlinkStar(engine::Node* star) { star->removeFromParent(); }

    engine::Ref<engine::Node> loadingNode_, scenery_, prompt_, progressArea_, marker_, logo_;
    engine::Ref<engine::Label> percentLabel_, tipLabel_;
    engine::Ref<SProgressBar> bar_;
    engine::Ref<engine::Node> storyNode_, storyScenery_, stars_;
    engine::Ref<RichTextLabel> storyText_;
    std::vector<engine::Ref<engine::Node>> tiles_;  ///< of the story's background, from the left

    int floor_ = 0, target_ = 0;
    float shown_ = 0;
    float tipTimer_ = kTipSeconds;
    bool started_ = false, touched_ = false, barFinished_ = false, hasStory_ = false, animating_ = false;
    TapCallback finishedCallback_;
};
