#pragma once

#include "engine/scene/Layer.h"

/// The root layer: it carries the client through loading and then holds the main view.
class MainViewCtrl : public engine::Layer {
public:
    enum class LoadingStep { FetchConfiguration = 2, Connect = 4 };

    static MainViewCtrl* shareMainViewCtrl();

    void setLoadingStep(LoadingStep step);
    void setLoadingFinish();
    void showLoading(bool waitForTouch);
    /// Takes the HUD and the main view away.
    void enterBackGround();
};
