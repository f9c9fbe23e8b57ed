#pragma once

#include "engine/platform/Application.h"

/// The design area for a screen of that many pixels, whichever way up it is held. It is at least 960 by 640.
engine::Size designSizeFor(engine::Size frame);

/// The game as the engine sees it. Whoever makes it has set the asset root and the writable folder.
class GameApplication : public engine::Application {
public:
    GameApplication();
    GameApplication(const GameApplication&) = delete;
    ~GameApplication() override;

    void onLaunch() override;
    void onBackground() override;
    void onForeground() override;
    void onKeyboardHeight(int height) override;
};
