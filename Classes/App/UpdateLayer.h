#pragma once

#include "App/DownloadResources.h"
#include "Common/Layout/SFileNode.h"

class SProgressBar;

/// Runs the updater for as long as it is on show, and then offers to start the game. It belongs on the logo scene.
class UpdateLayer : public SFileNode, public DownloadResources::Listener {
public:
    explicit UpdateLayer(int priority = kDialogPriority);
    ~UpdateLayer() override;

    bool initLayout() override;
    void onShow() override;
    void onHide() override;

    void onError(DownloadResources::ERROR_CODE) override {}
    void onLoad(int finished, int queued, double received, double total) override;
    void onSuccess() override;

private:
    void stopUpdating();
    void onSupportBtnClick();
    void onStatrBtnClick();

    engine::Ref<engine::Node> startButton_, progressPanel_;
    engine::Ref<SProgressBar> bar_;
    engine::Ref<engine::Label> countLabel_;
    int shownCount_ = 0;
    bool isUpdating_ = false;
};
