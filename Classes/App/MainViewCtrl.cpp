#include "App/MainViewCtrl.h"

#include "Common/Diagnostics.h"
#include "engine/core/Strings.h"

MainViewCtrl* MainViewCtrl::shareMainViewCtrl() { return &engine::service<MainViewCtrl>(); }

void MainViewCtrl::setLoadingStep(LoadingStep step) { notBuilt(engine::concat("MainViewCtrl::setLoadingStep ", step)); }

void MainViewCtrl::setLoadingFinish() { notBuilt("MainViewCtrl::setLoadingFinish"); }

void MainViewCtrl::showLoading(bool) { notBuilt("MainViewCtrl::showLoading"); }

void MainViewCtrl::enterBackGround() { notBuilt("MainViewCtrl::enterBackGround"); }

void MainViewCtrl::setSplashScreenVisible(bool) { notBuilt("MainViewCtrl::setSplashScreenVisible"); }

void MainViewCtrl::checkServerStatus() { notBuilt("MainViewCtrl::checkServerStatus"); }

void MainViewCtrl::scheduleshowRetryGetServer(float) { notBuilt("MainViewCtrl::scheduleshowRetryGetServer"); }

void MainViewCtrl::setLoginType(int) { notBuilt("MainViewCtrl::setLoginType"); }

void MainViewCtrl::ScheduleShowLoginUI() { notBuilt("MainViewCtrl::ScheduleShowLoginUI"); }

void MainViewCtrl::onDestroyLoginAndSignUp() { notBuilt("MainViewCtrl::onDestroyLoginAndSignUp"); }

void MainViewCtrl::showMainView(MainViewName view) { currentView_ = view; }

void MainViewCtrl::scheduleAlert(std::string_view) { notBuilt("MainViewCtrl::scheduleAlert"); }
