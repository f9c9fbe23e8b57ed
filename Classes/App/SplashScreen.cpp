/*
 * Drives the loading screen from the touch prompt through the progress bar to the optional story.
 * Loading steps raise target_, and update() moves shown_ towards it a little each frame. When both
 * the bar and the last step are at kComplete, onNotifyLoadingFinished() either shows the story or
 * ends the screen. The story is prepared when that last step arrives, before the bar has caught
 * up. The visibility of loadingNode_ and storyNode_ decides which of the two phases update()
 * advances.
 */
#include "App/SplashScreen.h"

#include "App/ApplicationInfo.h"
#include "App/MainViewCtrl.h"
#include "Common/Diagnostics.h"
#include "Common/LocalizedString.h"
#include "Common/QylUtils.h"
#include "Common/Widgets/RichTextLabel.h"
#include "Common/Widgets/SProgressBar.h"
#include "Common/Widgets/SScrollView.h"
#include "Ctrl/PlayerInfoCtrl.h"
#include "SourceCtrl/SourceCtrl.h"
#include "UI/MainUI/SWaitBox.h"
#include "engine/actions/Actions.h"
#include "engine/actions/OrbitCamera.h"
#include "engine/core/Files.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"

using namespace engine;

namespace {

/// The window that the backgrounds are drawn for.
constexpr Size kArtSize{1024, 768};
constexpr float kForegroundScale = 0.9f, kPanSeconds = 85;
constexpr float kLowWindow = 641, kSmallLogoScale = 0.85f;
constexpr float kMarkerOffset = 55;
constexpr float kFinishDelay = 0.1f, kServerWaitSeconds = 30;

constexpr Size kSmallestStory{260, 160}, kLargestStory{900, 500};
constexpr float kStoryFontSize = 40, kStorySpeed = 1.3f, kStoryOverrun = 0.3f;
constexpr int kTileCount = 4;
constexpr float kTileInterval = 0.02f, kTileSpeed = 0.2f;
constexpr float kStarInterval = 0.2f, kStarFadeSeconds = 1;
constexpr int kStarChoices = 5;

MainViewCtrl& root() { return *MainViewCtrl::shareMainViewCtrl(); }

bool isNewRole() { return playerState().getRegisterFlag() != 0; }

}  // namespace

// Gives the step for one frame. From 10 towards 50 it is 40 / 200 = 0.2. From 50 towards 80 the
// gap of 30 is over 20, so it is 2. A gap of 1 would give 0.005 and is lifted to 0.02, which may
// carry the bar slightly past the target; it then rests.
float loadingBarSpeed(float shown, int target) {
    constexpr float kSlowest = 0.02f, kFastest = 2, kHurryFrom = 40, kHurryGap = 20, kEasingFrames = 200;
    const float gap = target - shown;
    if (gap <= 0) return 0;
    if ((shown > kHurryFrom && gap > kHurryGap) || target == SplashScreen::kComplete) return kFastest;
    return std::clamp(gap / kEasingFrames, kSlowest, kFastest);
}

SplashScreen::SplashScreen() : SDialogBase("SplashScreen.xml") {}

SplashScreen* SplashScreen::create() { return createAndInit<SplashScreen>(); }

void SplashScreen::afterInit() {
    initLoading();
    initAnimationNew();
}

void SplashScreen::initLoading() {
    loadingNode_ = control("1");
    scenery_ = control("1/1");
    progressArea_ = control("1/2");
    bar_ = control<SProgressBar>("1/2/2/1");
    marker_ = control("1/2/4");
    percentLabel_ = control<Label>("1/2/6");
    tipLabel_ = control<Label>("1/2/7");
    prompt_ = control("1/3");
    logo_ = control("1/12");
    storyNode_ = control("2");
    storyScenery_ = control("2/1");
    stars_ = control("2/1/2");
    storyText_ = control<RichTextLabel>("2/2");

    onTap("1/3/1", &SplashScreen::onTouchStartClick);
    onTap("2/3", &SplashScreen::onSkipBtnClicked);
    control<Label>("1/10")->setText(concat('V', ApplicationInfo::getInstance()->getVersionStr()));
    logo_->setScale(director().windowSize().height < kLowWindow ? kSmallLogoScale : 1);
    setTouchStarted(touched_);
}

void SplashScreen::initAnimationNew() {
    const Size window = director().windowSize();
    const float scale = window.height / kArtSize.height;
    for (const char* path : {"1/1/7", "1/1/8"}) control(path)->setScale(kForegroundScale * scale);
    Node* sky = control("1/1/2");
    sky->setScale(scale);
    // Pans by the window's width less the scaled sky's: in a window of 1024 by 768, a sky 1500
    // wide moves by -476.
    sky->runAction(actions::moveBy(kPanSeconds, {std::trunc(window.width - sky->contentSize().width * scale), 0}));
}

void SplashScreen::onEnter() {
    SDialogBase::onEnter();
    // Holds the scenery still until startLoadAnimation() has set animating_. On a later entry it
    // goes on moving.
    setSceneryMoving(animating_);
    startNodeAction(storyScenery_, false);
}

// Reaches the direct children alone, not the node itself or anything deeper.
void SplashScreen::startNodeAction(const Node* node, bool resume) {
    for (Node* child : node->children()) resume ? child->resume() : child->pause();
}

void SplashScreen::setSceneryMoving(bool moving) {
    startNodeAction(scenery_, moving);
    // The children of this node lie one level too deep for the call above.
    startNodeAction(control("1/1/8"), moving);
}

void SplashScreen::start() {
    started_ = true;
    floor_ = target_ = 0;
    shown_ = 0;
    scheduleUpdate();
}

void SplashScreen::stop() {
    started_ = false;
    unscheduleUpdate();
}

void SplashScreen::setLoadingStep(int percent) {
    // The percentage of this call is dropped, even kComplete, so a further call has to bring it.
    if (!started_) return start();
    floor_ = percent;
    // Done now so that hasStory_ is settled when the bar reaches its end.
    if (floor_ == kComplete) initStory();
    // The target does not fall: with a target of 50, a step of 30 sets floor_ to 30 and leaves the
    // target at 50.
    target_ = std::max(target_, floor_);
}

void SplashScreen::setLoadingPercent(float percent) {
    // While floor_ is 0, 12.7 gives a target of 12. Afterwards the argument is ignored, but the
    // bar still jumps to the target: with floor_ and target_ at 30 and shown_ at 12, any call sets
    // shown_ to 30.
    target_ = floor_ == 0 ? int(percent) : std::max(target_, floor_);
    shown_ = std::max(shown_, float(target_));
}

void SplashScreen::setTouchStarted(bool touched) {
    touched_ = touched;
    progressArea_->setVisible(touched);
    prompt_->setVisible(!touched);
}

// The touch is remembered in every case. What follows depends on the main view: nothing yet, the
// wait box, or the sign-in step with the scenery set moving.
void SplashScreen::onTouchStartClick() {
    touched_ = true;
    if (!root().isPastFirstSteps()) return;  // the wait box comes once it has its pictures
    if (!root().getIsWaitForTouchStart()) return awaitServer();
    root().setLoadingStep(MainViewCtrl::LoadingStep::SignIn);
    root().setWaitForTouchStart(false);
    startLoadAnimation();
}

void SplashScreen::awaitServer() { SWaitBox::show(MSG_LOCAL_SERVER_CHECKED, kServerWaitSeconds); }

void SplashScreen::startLoadAnimation() {
    animating_ = true;
    setSceneryMoving(true);
    prompt_->setVisible(false);
    progressArea_->setVisible(true);
}

void SplashScreen::update(float seconds) {
    if (loadingNode_->isVisible()) {
        // The bar runs even before a touch, whereas the story's text waits for one.
        updateLoadingAnimate(seconds);
    } else if (storyNode_->isVisible() && touched_) {
        updateStoryTextAnimate();
    }
}

void SplashScreen::updateLoadingAnimate(float seconds) {
    if (barFinished_) return;
    // The step is per frame, not per second; the elapsed time serves the tips alone.
    shown_ = std::min(shown_ + loadingBarSpeed(shown_, target_), float(kComplete));
    percentLabel_->setText(concat(int(shown_), '%'));
    // The timer starts at kTipSeconds, so the first tip appears on the first frame after the
    // touch.
    if (touched_ && (tipTimer_ += seconds) > kTipSeconds) showRandomTip();

    bar_->setPercent(shown_);
    const float width = bar_->contentSize().width;
    // With the bar at x 512, a width of 400 and 25 shown, this is 512 - 200 + 100 - 55 = 357.
    marker_->setPositionX(bar_->position().x - std::trunc(width / 2) + width * shown_ / kComplete - kMarkerOffset);

    // A full bar is not enough, since setLoadingPercent(100) can fill it while floor_ is still 0.
    if (shown_ >= kComplete && floor_ == kComplete) {
        // Makes later frames return early, so the finish is scheduled once.
        barFinished_ = true;
        scheduleOnce(&SplashScreen::onNotifyLoadingFinished, kFinishDelay);
    }
}

void SplashScreen::showRandomTip() {
    tipTimer_ = 0;
    const RowIndex& tips = tables().GetAllFirstProperty(Table::GameTip);
    const auto tip = tips.find(QylUtils::randomBetweenInt(int(tips.size()) - 1, 0));
    // A drawn number without a row leaves the previous tip standing.
    if (tip != tips.end()) tipLabel_->setText(tip->second.text("Text"));
}

void SplashScreen::onNotifyLoadingFinished(float) {
    progressArea_->stopAllActions();
    root().scheduleshowRetryGetServer(MainViewCtrl::kNever);
    hasStory_ ? showStory() : loadingFinished();
}

void SplashScreen::loadingFinished() {
    // Stops the updates before the callback runs, so no further frame calls this again from the
    // story's end.
    stop();
    finishedCallback_(this, {});
}

void SplashScreen::initStory() {
    // A repeated final step must not prepare the story twice.
    if (hasStory_ || !isNewRole()) return;
    root().scheduleshowRetryGetServer(MainViewCtrl::kNever);
    const std::string file = concat("loading_text", languageSuffix());
    std::string story = files().read(file).value_or("");
    // With a text this short hasStory_ stays false, and loading ends without a story.
    if (story.size() <= 1) return reportMissing(AssetKind::File, file);
    story.pop_back();
    hasStory_ = true;

    const Size window = director().windowSize(), given = storyText_->contentSize();
    // Limits the box that places the text: a label of 1000 by 400 counts as 900 by 400.
    const Size box(std::clamp(given.width, kSmallestStory.width, kLargestStory.width),
                   std::clamp(given.height, kSmallestStory.height, kLargestStory.height));
    storyText_->setPosition({(window.width - box.width) * 0.6f, window.height * 0.05f});
    storyText_->setFontSize(kStoryFontSize);
    storyText_->setText(story);
    storyText_->getScrollView()->setScrollEnabled(false);
    // Starts one box height before zero. From -400, at 1.3 a frame, the text needs about 308
    // frames to reach 0.
    storyText_->getScrollView()->setRealPoint(-box.height, false, false);
    storyText_->runAction(actions::orbitCamera(2, 1, 0, -60, 0, 90, 0));  // leans back into the distance
}

void SplashScreen::showStory() {
    for (Node* child : scenery_->children()) child->stopAllActions();
    // Must precede the schedule below, because updateAnimation() reads tiles_[0].
    initAnimation(control("2/1/1"));
    schedule(&SplashScreen::updateAnimation, kTileInterval);
    startNodeAction(storyScenery_, true);
    schedule(&SplashScreen::updateRandBlinkStar, kStarInterval);
    loadingNode_->setVisible(false);
    storyNode_->setVisible(true);
}

void SplashScreen::updateStoryTextAnimate() {
    SScrollView* crawl = storyText_->getScrollView();
    // Lets the text run on past its last scroll point by 0.3 of the label's height, which is 150
    // for a height of 500.
    const float end = crawl->getMaxPoint() + kStoryOverrun * storyText_->contentSize().height;
    if (crawl->getRealPoint() > end) return loadingFinished();
    crawl->setRealPoint(crawl->getRealPoint() + kStorySpeed, false, false);
}

void SplashScreen::initAnimation(Node* container) {
    const Size window = director().windowSize();
    for (int index = 0; index < kTileCount; ++index) {
        Sprite* tile = QylUtils::createSprite(formatText("load_bg_%02d.png", index + 1));
        // The larger ratio covers the window both ways: 1280 by 720 gives 1.25, not 0.9375.
        tile->setScale(std::max(window.width / kArtSize.width, window.height / kArtSize.height));
        tile->setAnchor({0, 0.5f});
        container->addChild(tile, 0, index);
        tiles_.push_back(tile);
    }
    updateAnimation();
}

// Places the whole row from the first tile's position, so the tiles cannot drift apart.
void SplashScreen::updateAnimation(float) {
    const float scale = tiles_[0]->scale();
    const float stride = tiles_[0]->contentSize().width * scale - 1;  // an overlap hides the seams
    float x = tiles_[0]->position().x - kTileSpeed * scale;
    // Once the first tile is out on the left it becomes the last, and x passes to the next one.
    // With a stride of 1023, x = -1025.1 turns into -2.1, exactly where the second tile belongs,
    // so nothing jumps.
    if (x < -stride - 2) {
        std::rotate(tiles_.begin(), tiles_.begin() + 1, tiles_.end());
        x += stride;
    }
    for (Node* tile : tiles_) tile->setPositionX(std::exchange(x, x + stride));
}

void SplashScreen::updateRandBlinkStar(float) {
    const Size window = director().windowSize();
    // Adds up to four stars at a time, sometimes none.
    for (int left = QylUtils::getRand() % kStarChoices; left > 0; --left) {
        Sprite* star = QylUtils::createSprite("blink_star.png");
        star->setPositionX(QylUtils::getRand() % int(window.width));
        star->setPositionY(QylUtils::getRand() % int(window.height));
        star->setOpacity(0);
        // Each star removes itself after fading in and out, two seconds in all, so they do not
        // pile up.
        star->runAction(actions::sequence(actions::fadeIn(kStarFadeSeconds), actions::fadeOut(kStarFadeSeconds),
                                          actions::call(star, [star] { callbackBlinkStar(star); })));
        stars_->addChild(star);
    }
}
