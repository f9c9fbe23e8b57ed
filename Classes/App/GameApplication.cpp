/*
 * Connects the engine's life-cycle calls to the game: launch fits a design area to the screen and
 * shows the logo scene, going to the background leaves a battle and silences the sound, and coming
 * back restores the sound. Leaving a battle can also move the tutorial on, depending on its
 * current task. A keyboard height is passed on as a client message.
 */
#include "App/GameApplication.h"

#include "App/LogoScene.h"
#include "App/MainViewCtrl.h"
#include "Common/AssetPaths.h"
#include "Common/AudioPlayer.h"
#include "Common/Layout/Area.h"
#include "Ctrl/PlayerInfoCtrl.h"
#include "UI/MainUI/MainUICtrl.h"
#include "UI/Task/SGuideUI.h"
#include "UI/Task/STaskGuideUI.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Director.h"

using namespace engine;

namespace {

constexpr Size kReferenceSize{960, 640}, kLargestUnscaled{1136, 768};
constexpr float kFrameInterval = 1.0f / 30;

/// The tutorial's opening battle is never left. Its later ones are, and the guide then moves on.
constexpr int kOpeningBattleTask = 1000;
constexpr int kLaterBattleTasks[] = {1004, 2003};
constexpr int kBattleGuideButtons[] = {70, 67};

// Task 1004 clears both guide buttons, hides the guide, shows the next step and goes home; 1000
// does nothing; a task in neither constant only goes home. The id is read once, so both tests
// judge the same task even if showNext moves the guide on.
void leaveBattle() {
    STaskGuideUI* guide = STaskGuideUI::getInstance();
    const int task = guide->getTaskID();
    if (std::ranges::count(kLaterBattleTasks, task)) {
        for (const int button : kBattleGuideButtons) guide->setGuideButton(button, nullptr);
        guide->hide();
        SGuideUI::showNext();
    }
    if (task != kOpeningBattleTask) MainUICtrl::shareMainUICtrl()->switchView(MAINVIEW_Home);
}

}  // namespace

// The larger ratio keeps both sides at or above the reference. 1920 by 1080 is large, its ratios
// are 0.5 and 0.593, and the result is about 1138 by 640; 1024 by 768 is neither large nor small
// and stays as it is.
Size designSizeFor(Size frame) {
    const Size screen(std::trunc(std::max(frame.width, frame.height)), std::trunc(std::min(frame.width, frame.height)));
    const bool isLarge = screen.width > kLargestUnscaled.width || screen.height > kLargestUnscaled.height;
    const bool isSmall = screen.width < kReferenceSize.width || screen.height < kReferenceSize.height;
    if (!isLarge && !isSmall) return screen;
    return screen * std::max(kReferenceSize.width / screen.width, kReferenceSize.height / screen.height);
}

GameApplication::GameApplication() { RegisterCustomControl(); }

GameApplication::~GameApplication() {
    UnRegisterCustomControl();
    audio().close();
}

void GameApplication::onLaunch() {
    view().setDesignSize(designSizeFor(view().frameSize()));
    director().setFrameInterval(kFrameInterval);
    useGameAssets();
    director().replaceScene(LogoScene::scene());
}

void GameApplication::onBackground() {
    if (MainViewCtrl::shareMainViewCtrl()->getCurrentView() == MAINVIEW_BattleMap) leaveBattle();
    // Muted, not switched off: the process may be killed before it comes back.
    AudioPlayer::getInstance()->setEffectsMuted(true);
    AudioPlayer::getInstance()->pauseMusic();
}

void GameApplication::onForeground() {
    AudioPlayer::getInstance()->setEffectsMuted(false);
    AudioPlayer::getInstance()->resumeMusic();
}

void GameApplication::onKeyboardHeight(int height) {
    // The message body is the raw bytes of this value, so the fixed-width type keeps it at four
    // bytes.
    const int32_t points = height;
    PlayerInfoCtrl::SendClientMessage(MSG_LOCAL_SOFTKEYBOARD, {reinterpret_cast<const char*>(&points), sizeof points});
}
