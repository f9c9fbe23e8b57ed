/*
 * Runs a building's countdown until it is finished or cancelled. upgrade() hangs up a bar and
 * schedules updateTime(), which works out the time left afresh from the record's seconds and a
 * start time, so late ticks don't add up to an error. The bar's presence is what marks a running
 * countdown: at zero the figures merely stay there until upgradeFinish() takes it down.
 */
#include "Common/Format.h"
#include "Common/Widgets/CustomLabelTTF.h"
#include "Common/Widgets/SProgressBar.h"
#include "Ctrl/Arithmetic.h"
#include "Ctrl/PlayerInfoCtrl.h"
#include "UI/Home/Countdown.h"
#include "UI/Home/QenBuild.h"
#include "engine/scene/ParticleSystem.h"

using namespace engine;

namespace {

constexpr int kBarWidth = 200;
constexpr int kParticleOrder = 10;
constexpr float kSlowTick = 0.5f, kSmoothTick = 1.f / 60;

}  // namespace

void QenBuild::upgrade() {
    if (bar_ || !record_) return;
    if (covered_) setPosition(savedPosition_);

    bar_ = SProgressBar::createWithScale9SpriteFrame("building_bar_fg.png", "building_bar_bg.png", {});
    bar_->setIgnoresAnchor(false);
    bar_->setAnchor({0.5f, 0});
    bar_->setWidth(kBarWidth);
    addChild(bar_, kBarOrder);

    timeLabel_ = CustomLabelTTF::create("", "MagistralC", 20);
    timeLabel_->setAnchor({0.5f, 0});
    timeLabel_->setPosition({kBarWidth / 2, bar_->contentSize().height - 2});
    bar_->addChild(timeLabel_, kBarOrder);
    placeCaptions();
    updateBubbleVisibility();

    // The time stands in the row of the level being built. A first construction has level -1, and
    // so reads row 0.
    totalSeconds_ = buildingRow(kind_, recordLevel() + 1).integer("Time");
    startTime_ = playerState().GetBulidInfoCtrl().timeBase(index_);
    // An unset base would put the start at the clock's epoch, and the work would seem long over.
    if (startTime_ == clock::TimePoint{}) startTime_ = clock::now();
    updateTime(0);
    schedule(&QenBuild::updateTime, totalSeconds_ > kLongestSmoothWork ? kSlowTick : kSmoothTick);
}

void QenBuild::updateTime(float) {
    // With 90 seconds in the record and a start 30.5 seconds ago, 59.5 are left.
    const double left = record()->remainingSeconds - std::chrono::duration<double>(clock::now() - startTime_).count();
    const int before = std::exchange(spareSeconds_, std::max(saturated(left), 0));
    bar_->setValue(countdownPercent(totalSeconds_, left));
    bar_->UpdateBar();
    // The smooth tick comes 60 times a second, so the text is set only when its figure changes, or
    // when it has none yet.
    if (spareSeconds_ != before || timeLabel_->text().empty()) timeLabel_->setText(countdownText(spareSeconds_));
}

void QenBuild::upgradeFinish() {
    if (!record_) return;
    spareSeconds_ = totalSeconds_ = 0;
    stopAnimation();
    // Comes before the bar goes, because updateTime() uses the bar unchecked.
    unschedule(&QenBuild::updateTime);
    removeChild(bar_);
    bar_ = nullptr;
    timeLabel_ = nullptr;

    // Levels count from 0 in the record and from 1 on the screen.
    nameLabel_->setText(formatText("%s\nLv%d", name_, recordLevel() + 1));
    updateBuildingFrameName(kind_, recordLevel());
    showPicture();
    updateBuildingAnimate();
}

bool QenBuild::cancelUpgrade() {
    if (!record_ || recordLevel() == -1) return false;
    upgradeFinish();
    orderByDepth();
    return true;
}

void QenBuild::showParticle(int effect) {
    if (effect != kWorkStarts && effect != kWorkEnds) return;
    ParticleSystem* particles = ParticleSystem::load(formatText("particle/jianzhushengji%d.plist", effect));
    if (!particles) return;
    particles->setPosition({0, halfWidth() / 4});
    particles->setSourceSpreadX(std::trunc(halfWidth() * 0.8f));
    particles->setPositionType(ParticleSystem::PositionType::Relative);
    particles->setRemovesWhenFinished(true);
    addChild(particles, kParticleOrder);
}
