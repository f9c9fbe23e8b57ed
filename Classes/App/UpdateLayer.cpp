/*
 * Shows the progress of the resource download and then offers the start button. onShow() registers
 * the layer with DownloadResources and runs it, and onLoad() receives the counts. When they match,
 * onSuccess() puts the downloaded folders at the front of the search paths. Hiding or destroying
 * the layer ends its part in the download.
 */
#include "App/UpdateLayer.h"

#include "App/ApplicationInfo.h"
#include "App/LoadResVersion.h"
#include "App/LogoScene.h"
#include "App/PlatformImpl.h"
#include "Common/AssetPaths.h"
#include "Common/Widgets/SProgressBar.h"
#include "engine/core/Files.h"
#include "engine/scene/FrameCache.h"
#include "engine/text/Label.h"

namespace {

constexpr const char* kDownloadedFolders[] = {"weapons",    "ship",       "Map",      "icon2",      "icon1", "germs",
                                              "commander2", "commander1", "building", "animation1", ""};

// Puts the given folders first and keeps the earlier paths behind them without doubles: {"b"}
// before {"a", "b"} gives {"b", "a"}.
void searchFirst(std::vector<std::string> folders) {
    for (const std::string& earlier : engine::files().searchPaths()) {
        if (std::ranges::count(folders, earlier) == 0) folders.push_back(earlier);
    }
    engine::files().setSearchPaths(std::move(folders));
}

}  // namespace

UpdateLayer::UpdateLayer(int priority) : SFileNode("UpdateLayer.xml", priority) {}

// Also covers a layer destroyed without being hidden, which would otherwise stay registered as a
// listener.
UpdateLayer::~UpdateLayer() { stopUpdating(); }

bool UpdateLayer::initLayout() {
    // This screen comes before the loading screen, which adds the sheets for all others.
    for (const char* sheet : kInterfaceSheets) engine::spriteFrames().addSheet(engine::concat(sheet, ".plist"));
    if (!SFileNode::initLayout()) return false;
    startButton_ = control("9");
    progressPanel_ = control("2");
    bar_ = control<SProgressBar>("2/1");
    countLabel_ = formatLabel("2/2");
    onTap("8", &UpdateLayer::onSupportBtnClick);
    onTap("9", &UpdateLayer::onStatrBtnClick);
    control<engine::Label>("7")->setText("V" + ApplicationInfo::getInstance()->getVersionStr());

    bar_->setVisible(false);
    countLabel_->setVisible(false);
    startButton_->setVisible(false);
    return true;
}

void UpdateLayer::onShow() {
    // Without a layout the flag stays false. A second show during an update does nothing.
    if (!layoutRoot() || std::exchange(isUpdating_, true)) return;
    searchFirst({""});
    // Registered before the run, so that no early report is missed.
    DownloadResources::getInstance()->registerListener(this);
    DownloadResources::getInstance()->run();
}

void UpdateLayer::onHide() { stopUpdating(); }

void UpdateLayer::stopUpdating() {
    // Makes the release happen once per start, even when onHide() is followed by the destructor.
    if (!std::exchange(isUpdating_, false)) return;
    DownloadResources::getInstance()->removeListener(this);
    DownloadResources::releaseInstance();
}

void UpdateLayer::onLoad(int finished, int queued, double, double) {
    // An empty queue counts as 1 of 1, which fills the bar and finishes at once.
    if (queued == 0) finished = queued = 1;
    // Redraws when the finished count has changed; a second report of 3 of 8 leaves the bar alone.
    if (std::exchange(shownCount_, finished) != finished) {
        bar_->setMaxValue(queued);
        bar_->setValue(finished);
        bar_->UpdateBar();
        bar_->setVisible(true);
        UpdateLabelFormat(countLabel_, finished, queued);
        countLabel_->setVisible(true);
    }
    // Stands outside the check above, so a repeated final report calls onSuccess() again. That
    // adds no paths twice, because searchFirst() drops doubles.
    if (finished == queued) onSuccess();
}

void UpdateLayer::onSuccess() {
    std::vector<std::string> folders;
    // The order of the list is the order of the search.
    for (const char* name : kDownloadedFolders) folders.push_back(updateFolder() + name);
    searchFirst(std::move(folders));
    startButton_->setVisible(true);
    progressPanel_->setVisible(false);
}

void UpdateLayer::onSupportBtnClick() {
    PlatformImpl::getInstance()->requestUrl(UrlKind::Support, ApplicationInfo::getInstance()->getLiveSupportUrl());
}

void UpdateLayer::onStatrBtnClick() {
    // Under any other kind of parent the button does nothing.
    if (auto* logo = dynamic_cast<LogoScene*>(parent())) logo->CallStartGame();
}
