/*
 * Prepares the client and then hands over to the main scene. Short steps run on the main thread,
 * while a loader thread reads the sheet lists and raises a flag that update() polls. StartGame()
 * then joins the thread and moves the root layer into a new scene.
 */
#include "App/LogoScene.h"

#include "App/MainViewCtrl.h"
#include "Net/NetCtrl.h"

using namespace engine;

namespace {

constexpr float kPollInterval = 0.01f;

}  // namespace

Scene* LogoScene::scene() {
    auto* scene = create<Scene>();
    scene->addChild(createAndInit<LogoScene>());
    return scene;
}

bool LogoScene::init() {
    FadinEnd();
    return true;
}

void LogoScene::FadinEnd() {
    schedule(&LogoScene::update, kPollInterval);
    MainViewCtrl* root = MainViewCtrl::shareMainViewCtrl();
    root->initBeforeLoadingStep1();
    root->initBeforeLoadingStep5();
    root->initBeforeLoadingStep6();
    // Must start after step 1, which resets the texture total that step 2 writes on this thread.
    loader_ = std::jthread([this] { loadFile(); });
}

void LogoScene::loadFile() {
    MainViewCtrl::shareMainViewCtrl()->initBeforeLoadingStep2();
    // Set last, so that a main thread that sees the flag also sees the finished lists.
    ready_ = true;
}

void LogoScene::update(float) {
    if (ready_) StartGame();
}

void LogoScene::StartGame(float) {
    unscheduleAll();
    // CallStartGame() can lead here before the flag is up, so this waits for the loader; step 8
    // below needs its lists.
    if (loader_.joinable()) loader_.join();

    auto* scene = create<Scene>();
    MainViewCtrl* root = MainViewCtrl::shareMainViewCtrl();
    scene->addChild(root);
    root->initBeforeLoadingStep8();
    scene->addChild(&net());
    root->showLoading(true);
    director().replaceScene(scene);
}
