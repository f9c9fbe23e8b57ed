#include "App/MainViewCtrl.h"

#include "Common/Diagnostics.h"
#include "engine/core/Strings.h"

MainViewCtrl* MainViewCtrl::shareMainViewCtrl() { return &engine::service<MainViewCtrl>(); }

void MainViewCtrl::setLoadingStep(LoadingStep step) { notBuilt(engine::concat("MainViewCtrl::setLoadingStep ", step)); }

void MainViewCtrl::setLoadingFinish() { notBuilt("MainViewCtrl::setLoadingFinish"); }

void MainViewCtrl::showLoading(bool) { notBuilt("MainViewCtrl::showLoading"); }

void MainViewCtrl::enterBackGround() { notBuilt("MainViewCtrl::enterBackGround"); }
