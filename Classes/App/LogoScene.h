#pragma once

#include <atomic>
#include <thread>

#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"

/// The first scene. It draws nothing, and gives way to the main scene once its loader thread has
/// read the sprite sheets' lists.
class LogoScene : public engine::Layer {
public:
    static engine::Scene* scene();

    bool init() override;
    void update(float) override;

    /// Starts the game at the next frame.
    void CallStartGame() { scheduleOnce(&LogoScene::StartGame, 0); }

private:
    void FadinEnd();
    void loadFile();
    void StartGame(float = 0);

    std::atomic<bool> ready_ = false;
    std::jthread loader_;
};
